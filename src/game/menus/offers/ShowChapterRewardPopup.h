#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"

namespace tarnhill {

class Text;

/// Pays keys, through the dialog on its object, once for each completed lesson difficulty and once for the Extreme
/// chapter. It looks for a reward that is due when it is set up.
class ShowChapterRewardPopup : public Vantrel::Singleton<ShowChapterRewardPopup> {
public:
    Ref<Text> RewardText;
    Vantrel::LocalisableText Reward;  ///< Filled with the number of keys.
    Vantrel::LocalisableText Title;   ///< Filled with the name of what was completed.
    Vantrel::LocalisableText Title2;
    bool isPopUpShowing = false;

    virtual void Show(int ChapterRewardValue, const std::string& chapterName);
    /// Only Ok pays; otherwise the reward stays due.
    virtual void DoneCallback(Vantrel::DialogInstance& dialog);
    void CheckForChapterCompleted();

protected:
    void GameSetup() override;

private:
    Ref<Vantrel::DialogInstance> _popup;
    int _chapterRewardValue = 0;
    std::string _chapterSubChapterName;
};

}  // namespace tarnhill
