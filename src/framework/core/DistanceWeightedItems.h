#pragma once

#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace tarnhill::Vantrel {

/// A weight that holds from its distance up to the next one that the same item names.
struct DistanceWeightValue {
    int Distance = 0;
    int Weight = 0;
};

/// Where a designer gives an object its weights.
class DistanceWeight : public Component {
public:
    std::vector<DistanceWeightValue> Weights;
};

/// Draws items at random, with chances that depend on a distance. Add the items, then call `PrepareForUse`.
template <class T>
class DistanceWeightedItems {
public:
    int ItemCount() const { return static_cast<int>(items.size()); }

    /// An item without weights is refused.
    bool AddItem(T item, std::vector<DistanceWeightValue> distanceWeights) {
        if (distanceWeights.empty()) return false;
        for (const DistanceWeightValue& value : distanceWeights) weightsByDistance.try_emplace(value.Distance);
        items.push_back({std::move(item), std::move(distanceWeights)});
        return true;
    }

    void PrepareForUse() {
        std::vector<int> current(items.size());
        for (auto& [distance, weights] : weightsByDistance) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto named =
                    std::ranges::find(items[i].DistanceWeights, distance, &DistanceWeightValue::Distance);
                if (named != items[i].DistanceWeights.end()) current[i] = named->Weight;
            }
            weights = current;
        }
    }

    /// The first item when none has a weight there. Throws when there are no items.
    const T& GetItemForDistance(int distance) const {
        const T& first = items.at(0).Item;
        auto entry = weightsByDistance.upper_bound(distance);
        if (entry != weightsByDistance.begin()) --entry;
        const std::vector<int>& weights = entry->second;

        int remaining = Random().Range(0, Total(weights) + 1);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            remaining -= weights[i];
            if (weights[i] != 0 && remaining <= 0) return items[i].Item;
        }
        return first;
    }

    /// Ascending.
    std::vector<int> GetDistances() const {
        std::vector<int> distances;
        for (const auto& entry : weightsByDistance) distances.push_back(entry.first);
        return distances;
    }

    /// -1 for a distance that no item names.
    int GetDistanceTotalWeight(int distance) const {
        const auto entry = weightsByDistance.find(distance);
        return entry == weightsByDistance.end() ? -1 : Total(entry->second);
    }

    std::string ToString() const {
        std::string text;
        for (const auto& [distance, weights] : weightsByDistance) {
            text += FormatComposite("Distance: {0}, Total: {1}, Values:", {distance, Total(weights)});
            for (const int weight : weights) text += std::to_string(weight) + ", ";
            text += '\n';
        }
        return text;
    }

private:
    struct DistanceWeightedItem {
        T Item;
        std::vector<DistanceWeightValue> DistanceWeights;
    };

    static int Total(const std::vector<int>& weights) { return std::accumulate(weights.begin(), weights.end(), 0); }

    std::vector<DistanceWeightedItem> items;
    std::map<int, std::vector<int>> weightsByDistance;  ///< One weight for each item.
};

}  // namespace tarnhill::Vantrel
