#pragma once
#include <cstdint>
#include <vector>
#include "table/TableListener.h"

class Seat;

// The table's blinds, the highest bet of the current street and the pot of the hand. At the end of a
// street it gives back what no other seat matched and gathers the street bets; at the end of the hand
// it builds the pots by what each seat put in and pays each to the best hand that reached it.
class PotManager {
public:
    explicit PotManager(int64_t smallBlind);

    int64_t SmallBlind() const { return smallBlind_; }
    int64_t BigBlind() const { return 2 * smallBlind_; }
    // Never below any seat's street bet of the current street.
    int64_t HighestBet() const { return highestBet_; }
    // Gathered from the streets closed so far.
    int64_t PotTotal() const { return potTotal_; }
    // The smallest street bet a raise may end at: one small blind above the highest bet.
    int64_t MinRaiseTo() const;

    void StartHand();
    void Raise(int64_t streetBet);
    // The excess of a street bet above every other seat's goes back to that seat. What came back.
    TableListener::StreetClosed CloseStreet(std::vector<Seat>& seats, TableListener::Street street);
    // Pays every pot; `firstAfterButton` receives the odd chips first.
    TableListener::HandSettled Settle(std::vector<Seat>& seats, int firstAfterButton, bool allFolded);

private:
    static void ReturnUncalled(std::vector<Seat>& seats, TableListener::StreetClosed& closed);

    int64_t smallBlind_;
    int64_t highestBet_ = 0;
    int64_t potTotal_ = 0;
};
