/*
 * Keeps one number, int or float by configuration, with its best value and a saved copy of each.
 * Changes of the amount go through WriteAmount, which clamps, tells the owner and may raise the
 * best through WriteBest. UpdatePlayerPrefs writes the saved copies and not the live values, so a
 * value reaches the preferences in two steps.
 */
#include "framework/core/items/Counter.h"

#include <cstdint>

#include "engine/core/Math.h"
#include "framework/core/items/Level.h"
#include "framework/core/items/Player.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

bool IsSame(int a, int b) { return a == b; }
// Approximate, so a float change too small to count is neither stored nor reported.
bool IsSame(float a, float b) { return Approximately(a, b); }
int Stored(const std::string& key, int fallback) { return PreferencesFactory::GetInt(key, fallback); }
float Stored(const std::string& key, float fallback) { return PreferencesFactory::GetFloat(key, fallback); }

}  // namespace

Counter::Counter(CounterConfiguration counterConfigurationEntry, std::string prefsPrefix, int index,
                 ICounterChangedCallback* counterChangedCallbacks)
    : configuration(std::move(counterConfigurationEntry)), identifier(index) {
    Reset();  // Before the owner is attached, so that nothing is reported.
    owner = counterChangedCallbacks;
    // Has to follow the attaching of the owner, whose type decides the key names.
    SetupPrefsKeys(prefsPrefix);
}

// Builds the general keys first and then replaces those with special names. An int counter "Coins"
// with prefix "P1." gets "P1.TotalCoins" and "P1.CIH.Coins" on a player, but "P1.CI.Coins" on any
// other owner. The casts see the owner's type at this moment, so an owner still inside a base
// constructor isn't yet recognised as a Player or Level. Changed names would no longer find values
// stored under the old ones.
void Counter::SetupPrefsKeys(const std::string& prefsPrefix) {
    const std::string& name = configuration.Name;
    std::string amountKey = (IsFloat() ? "CF." : "CI.") + name;
    std::string bestKey = (IsFloat() ? "CFH." : "CIH.") + name;

    const bool ofPlayer = dynamic_cast<Player*>(owner) != nullptr;
    const bool ofLevel = dynamic_cast<Level*>(owner) != nullptr;
    if (name == "Score" && dynamic_cast<GameItem*>(owner)) bestKey = "HS";
    if (name == "Score" && (ofPlayer || ofLevel)) amountKey = "TotalScore";
    if (ofPlayer && name == "Coins") amountKey = "TotalCoins";
    if (ofPlayer && (name == "Lives" || name == "Health")) amountKey = name;
    if (ofLevel && name == "Progress") bestKey = "ProgressBest";

    prefsKey = prefsPrefix + amountKey;
    prefsKeyBest = prefsPrefix + bestKey;
}

// With maximum 10, amount 8 and best 9, a request for 15 stores 10, reports the old amount 8, then
// raises the best to 10 and reports the old best 9.
template <class T>
void Counter::WriteAmount(Values<T>& values, T amount, T minimum, T maximum) {
    if (IsSame(amount, values.amount)) return;
    const T oldAmount = std::exchange(values.amount, Clamp(amount, minimum, maximum));
    if (SavesAmount()) values.amountSaved = values.amount;
    if (owner) {
        if constexpr (std::is_same_v<T, int>) {
            owner->CounterIntAmountChanged(*this, oldAmount);
        } else {
            owner->CounterFloatAmountChanged(*this, oldAmount);
        }
    }
    // Comes after the report above, so an owner that reads the best during that call still finds
    // the earlier one.
    if (values.amount > values.best) WriteBest(values, values.amount);
}

// Applies no limits and can also lower the best; the test that only lets it rise is in
// WriteAmount.
template <class T>
void Counter::WriteBest(Values<T>& values, T best) {
    if (IsSame(best, values.best)) return;
    const T oldBest = std::exchange(values.best, best);
    if (SavesBest()) values.bestSaved = best;
    if (!owner) return;
    if constexpr (std::is_same_v<T, int>) {
        owner->CounterIntAmountBestChanged(*this, oldBest);
    } else {
        owner->CounterFloatAmountBestChanged(*this, oldBest);
    }
}

void Counter::SetIntAmount(int amount) {
    WriteAmount(ints, amount, configuration.IntMinimum, configuration.IntMaximum);
}

void Counter::SetFloatAmount(float amount) {
    WriteAmount(floats, amount, configuration.FloatMinimum, configuration.FloatMaximum);
}

void Counter::SetIntAmountBest(int best) { WriteBest(ints, best); }
void Counter::SetFloatAmountBest(float best) { WriteBest(floats, best); }
void Counter::Increase(int amount) { SetIntAmount(AddSaturated(ints.amount, amount)); }
// Widened before subtracting, so that even the lowest int as amount can't overflow; the result is
// then clamped to the configured range.
void Counter::Decrease(int amount) { SetIntAmount(SaturatedInt(static_cast<long long>(ints.amount) - amount)); }

void Counter::Reset() {
    if (IsFloat()) {
        SetFloatAmount(configuration.FloatDefault);
    } else {
        SetIntAmount(configuration.IntDefault);
    }
}

// Gives the amount's place in its range: 50 between 0 and 200 is 0.25. Working in double keeps a
// wide int range from overflowing, and equal bounds give 0 instead of a division by zero.
float Counter::GetNormalisedAmount() const {
    const auto share = [](double amount, double minimum, double maximum) {
        return maximum == minimum ? 0.f : static_cast<float>((amount - minimum) / (maximum - minimum));
    };
    return IsFloat() ? share(floats.amount, configuration.FloatMinimum, configuration.FloatMaximum)
                     : share(ints.amount, configuration.IntMinimum, configuration.IntMaximum);
}

template <class T>
void Counter::Load(Values<T>& values, T defaultAmount) {
    const T amount = SavesAmount() ? Stored(prefsKey, defaultAmount) : defaultAmount;
    Set(amount);
    // Set returns early when the amount is unchanged, so the saved copy is written here in any
    // case.
    values.amountSaved = amount;
    const T best = SavesBest() ? Stored(prefsKeyBest, defaultAmount) : defaultAmount;
    // Follows Set, which may itself raise the best: with 5 and 20 stored, Set can lift it to 5 and
    // this line makes it 20.
    WriteBest(values, best);
    values.bestSaved = best;
}

void Counter::LoadFromPrefs() {
    if (IsFloat()) {
        Load(floats, configuration.FloatDefault);
    } else {
        Load(ints, configuration.IntDefault);
    }
}

void Counter::UpdatePlayerPrefs() const {
    if (IsFloat()) {
        if (SavesAmount()) PreferencesFactory::SetFloat(prefsKey, floats.amountSaved);
        if (SavesBest()) PreferencesFactory::SetFloat(prefsKeyBest, floats.bestSaved);
    } else {
        if (SavesAmount()) PreferencesFactory::SetInt(prefsKey, ints.amountSaved);
        if (SavesBest()) PreferencesFactory::SetInt(prefsKeyBest, ints.bestSaved);
    }
}

// Copies both number types without asking which is in use; UpdatePlayerPrefs later picks the right
// one.
void Counter::PushToSaved() {
    if (SavesAmount()) {
        ints.amountSaved = ints.amount;
        floats.amountSaved = floats.amount;
    }
    if (SavesBest()) {
        ints.bestSaved = ints.best;
        floats.bestSaved = floats.best;
    }
}

}  // namespace tarnhill::Vantrel
