#pragma once

#include "menus/home/MainMenuListener.h"

namespace drovana {

// The career screen. A competition costs an entry fee, which buys one run of it.
class SelectionMenuListener final : public MainMenuListener {
public:
    Ref<Label> koPrice;
    Ref<Label> koMoreCoins;
    Ref<Node> koplay;
    Ref<Node> kovideo;
    Ref<Node> koLock;

    Ref<Label> tournamentPrice;
    Ref<Label> tournamentMoreCoins;
    Ref<Node> tournametplay;
    Ref<Node> tournamentvideo;
    Ref<Node> tournamentLock;

    // The world tour and the world cup cost the same, and each card shows its own entry.
    struct WorldCard {
        Ref<Label> price;
        Ref<Node> lock;
    };
    WorldCard worldTourCard;
    WorldCard worldCupCard;

    void OpenQucikGame();
    void OpenKnockout();
    void OpenKnockoutwithvideo();
    void Opentournament();
    void Opentournamentwithvideo();
    void OpenWorldCup(); // the world tour
    void OpenWorldCupGroups();
    void OpenTraningMatch();
    void OpenRateUsDialog();
    void BackButtonClicked();
    void AlertDialogConfirmButtonClicked();

    void startKnockout();
    void startTournament();
    void startWorldCup(); // the world tour
    void startWorldCupGroups();

private:
    enum class Competition { Knockout, League, WorldTour, WorldCup };
    enum class WhenShort { AskForCoins, ShowVideo };
    struct Entry;

    static Entry entryOf(Competition competition);

    void onCreate() override;
    void onStart() override {}
    void onFrame() override;
    void onDestroy() override;

    void showEntries();
    void enter(Competition competition, WhenShort whenShort);

    Competition pending = Competition::Knockout; // the one that the open fee alert is about
};

} // namespace drovana
