#pragma once
#include <string>
#include "platform/AnimationPace.h"
#include "platform/Component.h"
#include "platform/Picture.h"

class Image;
class IPlayer;
class Node;
class Text;

// A seat's display: picture and name, the word of its last action, dealer badge, fold marker, win badge,
// and the ring that fills while the seat holds the turn. The ring is the turn clock: when it reaches its
// limit a bot decides and the human's seat folds by itself, so a bot thinks 2.0 to 2.4 s of game time and
// the human has 10 s.
class SeatView : public Component {
public:
    IPlayer* player = nullptr;
    Image* imgAvatar = nullptr;
    Text* nameText = nullptr;
    // The turn ring, filled from 0 to 1.
    Image* image = nullptr;
    Node* statusObject = nullptr;
    Node* foldObject = nullptr;
    Node* dealerObject = nullptr;
    Node* avatarPanel = nullptr;
    Node* winpotPanel = nullptr;
    Text* statusText = nullptr;
    bool onWait = false;
    // The ring's fill at which the turn runs out.
    float randTime = 1;
    float scaleAvt = 1;

    void Init();
    void StartGame();
    void LeaveGame();
    void OnWait();
    // Shows the action word and ends the turn.
    void SetStatus(const std::string& text);
    // Shows a word without ending a turn (a blind that emptied the stack).
    void ShowStatus(const std::string& text);
    void OffWait();
    void OnStatus();
    void OffStatus();
    void OnFold();
    void OffFold();
    void OnDealer();
    void OffDealer();
    void WinPot();
    void WinGame();
    void OffWinGame();

    void Update(float dt) override;

private:
    void ScaleAvatarTo(float scale);
    void GiveBackPicture();

    // The bot picture this seat took from the pool, given back when it leaves or is set up again.
    PictureRef botPicture_;

    // How far the turn has run, exact; the ring shows it 25 times a second, which looks as smooth as 60
    // on a ring that fills over seconds.
    float ringFill_ = 0;
    AnimationPace ringPace_{25};
};
