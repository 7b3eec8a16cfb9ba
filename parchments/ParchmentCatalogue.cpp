/*
 * Gives each Parchment's name and rule from the string table, and the order of the Parchments
 * list. Ids that name no Parchment give the "<Unknown>" text.
 */
#include "parchments/ParchmentCatalogue.h"

#include "common/Texts.h"

namespace {

// The title of the score column sits between the two runs of names.
constexpr ParchmentId kFirstOfLaterNames = Parchment::Merchant;

const std::wstring kUnknown = L"<Unknown>";

TextId NameText(ParchmentId id) {
    // Names are in two runs of texts: ids below Merchant count from the first name text, later
    // ones from kLaterParchmentNames. Merchant gives offset 0 and Little Prince offset 1.
    return id < kFirstOfLaterNames
               ? TextIdAfter(TextId::kFirstParchmentName, id)
               : TextIdAfter(TextId::kLaterParchmentNames, id - kFirstOfLaterNames);
}

}  // namespace

std::wstring ParchmentName(ParchmentId id) {
    return IsParchment(id) ? LoadText(NameText(id)) : kUnknown;
}

std::wstring ParchmentDescription(ParchmentId id) {
    return IsParchment(id) ? LoadText(TextIdAfter(TextId::kFirstParchmentRule, id)) : kUnknown;
}

std::vector<ParchmentId> ParchmentListOrder(bool usePromotionalCards) {
    using namespace Parchment;
    std::vector<ParchmentId> order;
    // Royal cards, Gloves and both Carpenters, by id.
    for (ParchmentId id = RoyalCarrot; id <= MasterCarpenter; ++id) {
        order.push_back(id);
    }
    // Woodland King joins the Carpenters, and the Fishers and Farmers are each followed by their
    // King, keeping each resource's cards together.
    order.insert(order.end(),
                 {WoodlandKing, Fisher, MasterFisher, FisherKing, Farmer, MasterFarmer});
    for (ParchmentId id = CarrotKing; id <= Opportunist; ++id) {
        order.push_back(id);
    }
    if (usePromotionalCards) {
        // The promotional cards come in this order, not in id order.
        order.insert(order.end(), {Bunnoleon, BunnyJones, Collector});
    }
    return order;
}
