/*
 * Turns the text in `txtCD` into editable records and back. Loading parses the text, cuts it into
 * numbered entries and converts each to a record; updating parses the same text again and lays the
 * records over it, leaving `txtCD` itself as it was. Text that doesn't parse counts as an empty
 * object, which loads as no records.
 */
#include "game/state/catalogue/CatalogueAuthoring.h"

#include <algorithm>

#include "game/state/catalogue/CatalogueFormats.h"

namespace tarnhill {
namespace {

using Car = _DynamicCarProperties;

Json ParseOrEmpty(const std::string& text) { return Json::Parse(text).value_or(Json::Object()); }

template <class Item, class Convert>
auto Converted(const std::vector<Item>& items, Convert convert) {
    // Decayed because a pointer to member, such as `&Car::_CarName`, yields a reference, which a
    // vector can't hold.
    std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> results;
    for (const Item& item : items) results.push_back(std::invoke(convert, item));
    return results;
}

}  // namespace

void CarData::LoadValues() {
    carDynamic_Data = ParseOrEmpty(txtCD);
    cardata = Converted(CatalogueEntries(carDynamic_Data), CarFromEntry);
    std::ranges::stable_sort(cardata, {},
                             [](const Car& car) { return std::pair(car._CarCategory, car._CarNumbInGarage); });
}

void CarData::UpdateValues() {
    carDynamic_Data = WithCatalogueEntries(ParseOrEmpty(txtCD), Converted(cardata, CarToEntry));
}

void CarData::CheckDuplicates() const { LogDuplicateNames(Converted(cardata, &Car::_CarName)); }

// Counts places, not garage numbers: in a category numbered 3, 7 and 9, the car with 7 is at place
// 2.
int CarData::GetVehicleIndexinCategory(const std::string& carName) const {
    const auto named = std::ranges::find(cardata, carName, &Car::_CarName);
    if (named == cardata.end()) return 0;
    std::vector<Car> category = cardata;
    std::erase_if(category, [&](const Car& car) { return car._CarCategory != named->_CarCategory; });
    std::ranges::stable_sort(category, {}, &Car::_CarNumbInGarage);
    return static_cast<int>(std::ranges::find(category, carName, &Car::_CarName) - category.begin()) + 1;
}

void AvatarData::LoadValues() {
    avatarDynamic_Data = ParseOrEmpty(txtCD);
    avatarData = Converted(CatalogueEntries(avatarDynamic_Data), AvatarFromEntry);
}

void AvatarData::UpdateValues() {
    avatarDynamic_Data = WithCatalogueEntries(ParseOrEmpty(txtCD), Converted(avatarData, AvatarToEntry));
}

void AvatarData::CheckDuplicates() const { LogDuplicateNames(Converted(avatarData, &AvatarInfo::avatarName)); }

}  // namespace tarnhill
