#pragma once

#include <limits>
#include <string>

namespace tarnhill::Vantrel {

/// The definition of one counter. Only the fields of its `CounterType` are used.
struct CounterConfiguration {
    enum class CounterTypeEnum { Int, Float };
    enum class SaveType { None, Always };

    std::string Name;
    CounterTypeEnum CounterType = CounterTypeEnum::Int;
    int IntMinimum = 0;
    float FloatMinimum = 0;
    int IntMaximum = std::numeric_limits<int>::max();
    float FloatMaximum = std::numeric_limits<float>::max();
    int IntDefault = 0;
    float FloatDefault = 0;
    SaveType Save = SaveType::None;
    SaveType SaveBest = SaveType::Always;
};

class Counter;

/// Told about every change of a counter, after the new value is in place.
class ICounterChangedCallback {
public:
    virtual void CounterIntAmountChanged(Counter& counter, int oldAmount) = 0;
    virtual void CounterIntAmountBestChanged(Counter& counter, int oldAmount) = 0;
    virtual void CounterFloatAmountChanged(Counter& counter, float oldAmount) = 0;
    virtual void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) = 0;

protected:
    virtual ~ICounterChangedCallback() = default;
};

/// A named number of a game item, kept within its range, with the best value that it has reached.
class Counter {
public:
    Counter(CounterConfiguration counterConfigurationEntry, std::string prefsPrefix, int index = 0,
            ICounterChangedCallback* counterChangedCallbacks = nullptr);

    const CounterConfiguration& Configuration() const { return configuration; }
    /// The counter's index in its item's list.
    int Identifier() const { return identifier; }
    bool IsFloat() const { return configuration.CounterType == CounterConfiguration::CounterTypeEnum::Float; }

    int IntAmount() const { return ints.amount; }
    int IntAmountBest() const { return ints.best; }
    float FloatAmount() const { return floats.amount; }
    float FloatAmountBest() const { return floats.best; }
    /// The values as last loaded or due to be stored.
    int IntAmountSaved() const { return ints.amountSaved; }
    int IntAmountBestSaved() const { return ints.bestSaved; }
    float FloatAmountSaved() const { return floats.amountSaved; }
    float FloatAmountBestSaved() const { return floats.bestSaved; }

    /// An amount is clamped and raises the best; a best is taken as it is.
    void SetIntAmount(int amount);
    void SetIntAmountBest(int best);
    void SetFloatAmount(float amount);
    void SetFloatAmountBest(float best);

    void Set(int amount) { SetIntAmount(amount); }
    void Set(float amount) { SetFloatAmount(amount); }
    void Increase(int amount);
    void Decrease(int amount);
    void Increase(float amount) { SetFloatAmount(floats.amount + amount); }
    void Decrease(float amount) { SetFloatAmount(floats.amount - amount); }
    /// Back to the definition's default.
    void Reset();

    float GetInt() const { return static_cast<float>(ints.amount); }
    float GetFloat() const { return floats.amount; }
    /// 0 at the minimum and 1 at the maximum; 0 for an empty range.
    float GetNormalisedAmount() const;
    float GetAsPercent() const { return GetNormalisedAmount() * 100; }

    void LoadFromPrefs();
    /// Writes the saved values; the caller saves the store.
    void UpdatePlayerPrefs() const;
    void PushToSaved();

private:
    template <class T>
    struct Values {
        T amount{}, amountSaved{}, best{}, bestSaved{};
    };

    void SetupPrefsKeys(const std::string& prefsPrefix);
    bool SavesAmount() const { return configuration.Save == CounterConfiguration::SaveType::Always; }
    bool SavesBest() const { return configuration.SaveBest == CounterConfiguration::SaveType::Always; }
    template <class T>
    void WriteAmount(Values<T>& values, T amount, T minimum, T maximum);
    template <class T>
    void WriteBest(Values<T>& values, T best);
    template <class T>
    void Load(Values<T>& values, T defaultAmount);

    CounterConfiguration configuration;
    int identifier;
    ICounterChangedCallback* owner = nullptr;
    std::string prefsKey;
    std::string prefsKeyBest;
    Values<int> ints;
    Values<float> floats;
};

}  // namespace tarnhill::Vantrel
