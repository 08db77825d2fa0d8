#pragma once

class Node;

// The layout of the start-up screen, screen 0 of the build order.
class StartupScreen {
public:
    static void Build(Node& root);
};
