#pragma once

namespace tarnhill {

/// The only way in which coins, blueprints and keys change. Each balance is a stored integer, mirrored into a counter
/// of the selected player whose range limits it. Changing one needs the `GameManager`.
class ScoreManager {
public:
    ScoreManager() = delete;

    static int GetCoinBalance();
    static int GetBluePrintsBalance();
    static int GetKeysBalance();

    /// For realigning the counters at start-up; these don't persist the player item.
    static void SetCoinBalance(int value);
    static void SetBluePrintsBalance(int value);
    static void SetKeysBalance(int value);

    /// A negative amount is a spend. It isn't refused: test the balance first.
    static void UpdateCoinBalance(int coins);
    static void UpdateBluePrintBalance(int blueprints);
    static void UpdateKeysBalance(int keys);

    /// The indexes of the player's counters.
    static int hBluePrint();
    static int hKeys();
};

}  // namespace tarnhill
