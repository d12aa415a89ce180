/*
 * Builds the text shared by the item messages, turning items into strings first, so a selection
 * may lack either side.
 */
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

std::string DescribeChange(const std::string& what, const FormatArg& newValue, const FormatArg& oldValue) {
    // {0} is used twice, so the label is passed once.
    return FormatComposite("New {0} {1}, Old {0} {2}", {what, newValue, oldValue});
}

std::string DescribeItem(const GameItem* item) { return item ? item->ToString() : std::string(); }

std::string DescribeSelection(const std::string& kind, const GameItem* newItem, const GameItem* oldItem) {
    return DescribeChange(kind, DescribeItem(newItem), DescribeItem(oldItem));
}

}  // namespace tarnhill::Vantrel
