#include "parchments/ParchmentCatalogue.h"

#include "common/Texts.h"

namespace {

// Names are strings 119..135 and 137..157: the title of the score column sits between the runs.
constexpr int kFirstNameText = 119;
constexpr int kSecondNameRunOffset = 120;
constexpr ParchmentId kFirstOfSecondNameRun = Parchment::Merchant;
constexpr int kFirstDescriptionText = 200;

const std::wstring kUnknown = L"<Unknown>";

int NameText(ParchmentId id) {
    return id < kFirstOfSecondNameRun ? kFirstNameText + id : kSecondNameRunOffset + id;
}

}  // namespace

std::wstring ParchmentName(ParchmentId id) {
    return IsParchment(id) ? LoadText(NameText(id)) : kUnknown;
}

std::wstring ParchmentDescription(ParchmentId id) {
    return IsParchment(id) ? LoadText(kFirstDescriptionText + id) : kUnknown;
}

std::vector<ParchmentId> ParchmentListOrder(bool usePromotionalCards) {
    using namespace Parchment;
    std::vector<ParchmentId> order;
    for (ParchmentId id = RoyalCarrot; id <= MasterCarpenter; ++id) {
        order.push_back(id);
    }
    order.insert(order.end(),
                 {WoodlandKing, Fisher, MasterFisher, FisherKing, Farmer, MasterFarmer});
    for (ParchmentId id = CarrotKing; id <= Opportunist; ++id) {
        order.push_back(id);
    }
    if (usePromotionalCards) {
        order.insert(order.end(), {Bunnoleon, BunnyJones, Collector});
    }
    return order;
}
