#include "board/GameState.h"

#include "board/Fiefs.h"

void GameState::Reset() {
    round = 1;
    phase = GamePhase::Exploration;
    activeBunny = Bunny::Red;
    for (std::vector<Fief>& list : fiefs) {
        list.clear();
    }
    score.fill(0);
}

void GameState::EndPhase(const Board& board) {
    if (round > kLastRound || round < 0) {
        phase = GamePhase::GameOver;
        return;
    }
    if (phase == GamePhase::Exploration) {
        phase = GamePhase::Construction;
        return;
    }
    ++round;
    phase = GamePhase::Exploration;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        for (const Fief& fief : fiefs[slot]) {
            score[slot] += FiefScore(board, fief);
        }
    }
    if (round == 2) {
        ReplaceActiveBunnyWithoutFiefs();
    }
    if (round == kLastRound + 1) {
        phase = GamePhase::GameOver;
    }
}

// A bunny without a Fief when the first round is scored sits out the rest of the game and can
// no longer be chosen; when it is the active bunny, the first bunny in header order that plays
// on takes its place. With none playing on, it stays.
void GameState::ReplaceActiveBunnyWithoutFiefs() {
    if (FiefCount(activeBunny) > 0) {
        return;
    }
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (!fiefs[slot].empty()) {
            activeBunny = BunnyOfSlot(slot);
            return;
        }
    }
}

void GameState::SetScore(BunnyColor bunny, int32_t value) {
    if (IsBunny(bunny)) {
        score[SlotOfBunny(bunny)] = value;
    }
}

int32_t GameState::FiefCount(BunnyColor bunny) const {
    return static_cast<int32_t>(FiefsOf(bunny).size());
}

int32_t GameState::ScoreOf(BunnyColor bunny) const {
    return IsBunny(bunny) ? score[SlotOfBunny(bunny)] : 0;
}

int32_t GameState::CampsOf(BunnyColor bunny) const {
    return IsBunny(bunny) ? camps[SlotOfBunny(bunny)] : 0;
}

void GameState::AddCamp(BunnyColor bunny) {
    if (IsBunny(bunny)) {
        ++camps[SlotOfBunny(bunny)];
    }
}

void GameState::RemoveCamp(BunnyColor bunny) {
    if (IsBunny(bunny)) {
        --camps[SlotOfBunny(bunny)];
    }
}

const std::vector<Fief>& GameState::FiefsOf(BunnyColor bunny) const {
    static const std::vector<Fief> kNoFiefs;
    return IsBunny(bunny) ? fiefs[SlotOfBunny(bunny)] : kNoFiefs;
}
