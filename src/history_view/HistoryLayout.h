#pragma once

class HistoryDialog;
class Node;

// The hand history's dialogs, the same at the table and in the lobby: the list of hands, a hand's
// detail, its replay on a miniature table, and the statistics with the balance chart. Each is added,
// hidden, as a child of `parent`, the list first, so the ones it opens are drawn over it.
class HistoryLayout {
public:
    // The list, wired to the others; its `statistics` is also what a Statistics button opens.
    static HistoryDialog* Build(Node* parent);
    // Open the list, or the statistics, built under `root`; nothing when there are none.
    static void Show(Node& root);
    static void ShowStatistics(Node& root);
};
