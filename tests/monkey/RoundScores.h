#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/Board.h"

// What each bunny earns when a round ends, worked out from the board alone and from the rules as
// a player reads them, apart from the program's own Fief code: the Fiefs are found by a flood
// fill here, over the printed walls listed here. Indexed Black, Red, Yellow, Pink.
class RoundScores {
  public:
    static std::array<int64_t, 4> Of(const Board& board) {
        constexpr BunnyColor kInSlotOrder[] = {Bunny::Black, Bunny::Red, Bunny::Yellow,
                                               Bunny::Pink};
        std::array<int64_t, 4> scores{};
        for (size_t slot = 0; slot < scores.size(); ++slot) {
            const BunnyColor bunny = kInSlotOrder[slot];
            std::bitset<100> seen;
            for (int start = 0; start < 100; ++start) {
                if (!seen[start] && CountsFor(board[start], bunny)) {
                    scores[slot] += Score(board, Fief(board, bunny, start, seen));
                }
            }
        }
        return scores;
    }

  private:
    static bool CountsFor(const BoardCell& cell, BunnyColor bunny) {
        if (cell.owner != Bunny::None) {
            return cell.owner == bunny;
        }
        const int camp = static_cast<int>(cell.building) - static_cast<int>(BuildingType::CampRed);
        return camp >= 0 && camp < 4 && camp + Bunny::Red == bunny;
    }

    // Walls between neighbouring territories, as the board shows them: B1|B2, B6/C6, C2/D2,
    // C8|C9, D5|D6, F2|F3, I7/J7, I8/J8.
    static bool Walled(int a, int b) {
        constexpr std::pair<int, int> kWalls[] = {{10, 11}, {15, 25}, {21, 31}, {27, 28},
                                                  {34, 35}, {51, 52}, {86, 96}, {87, 97}};
        return std::any_of(std::begin(kWalls), std::end(kWalls), [&](const auto& wall) {
            return (a == wall.first && b == wall.second) || (a == wall.second && b == wall.first);
        });
    }

    static std::vector<int> Neighbours(int cell) {
        const int row = cell / 10;
        const int column = cell % 10;
        std::vector<int> found;
        const std::pair<int, int> kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (auto [down, right] : kSteps) {
            const int r = row + down;
            const int c = column + right;
            if (r >= 0 && r < 10 && c >= 0 && c < 10 && !Walled(cell, r * 10 + c)) {
                found.push_back(r * 10 + c);
            }
        }
        return found;
    }

    // The territories joined to `start` for the bunny: neighbours that count for it, and
    // whatever a sky-tower link leads to.
    static std::vector<int> Fief(const Board& board, BunnyColor bunny, int start,
                                 std::bitset<100>& seen) {
        std::vector<int> members = {start};
        seen[start] = true;
        for (size_t next = 0; next < members.size(); ++next) {
            const int cell = members[next];
            std::vector<int> joined = Neighbours(cell);
            std::erase_if(joined, [&](int other) { return !CountsFor(board[other], bunny); });
            if (board[cell].linkedCell >= 0 && board[cell].linkedCell < 100) {
                joined.push_back(board[cell].linkedCell);
            }
            for (int other : joined) {
                if (!seen[other]) {
                    seen[other] = true;
                    members.push_back(other);
                }
            }
        }
        return members;
    }

    // Cities count 1, 2 or 3 by level; the Fief scores their sum times the number of different
    // goods it has, of ten: wood, fish and carrots from the printed resource, a farm or a
    // trading post; pearls, mushrooms and spice from their farms; four kinds of quarry.
    static int64_t Score(const Board& board, const std::vector<int>& members) {
        int64_t cities = 0;
        std::bitset<10> goods;
        for (int cell : members) {
            const BoardCell& c = board[cell];
            switch (c.resource) {
                case ResourceType::Wood:
                    goods.set(0);
                    break;
                case ResourceType::Fish:
                    goods.set(1);
                    break;
                case ResourceType::Carrot:
                    goods.set(2);
                    break;
                case ResourceType::None:
                    break;
            }
            switch (c.building) {
                case BuildingType::CityLevel1:
                case BuildingType::CityLevel2:
                case BuildingType::CityLevel3:
                    cities += static_cast<int>(c.building);
                    break;
                case BuildingType::WoodFarm:
                case BuildingType::TradingPostWood:
                    goods.set(0);
                    break;
                case BuildingType::FishFarm:
                case BuildingType::TradingPostFish:
                    goods.set(1);
                    break;
                case BuildingType::CarrotFarm:
                case BuildingType::TradingPostCarrot:
                    goods.set(2);
                    break;
                case BuildingType::PearlFarm:
                case BuildingType::MushroomFarm:
                case BuildingType::SpiceFarm:
                case BuildingType::Quarry1:
                case BuildingType::Quarry2:
                case BuildingType::Quarry3:
                case BuildingType::Quarry4:
                    goods.set(static_cast<int>(c.building) - 4);
                    break;
                default:
                    break;
            }
        }
        return cities * static_cast<int64_t>(goods.count());
    }
};
