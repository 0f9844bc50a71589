#pragma once
// PutItemThenDone: the monster puts an item on with a sound, then shows it off.
//   start   the step protocol's start; without the bar (_isShowItemBarWhenStart false) it acts at
//           once, otherwise on the bar's tap.
//   act     the sound _soundWhenAnim plays (a name that is no ESound plays the id None);
//           _animPutItem plays once (no mix), its event "sound" playing SFX_Click with a 100 ms
//           vibration.
//   ends    the sound stops, _animDone is set once and the step completes. The done animation is
//           set first so that it is the next step's start (the level's last step loops its final
//           animation there) that has the last word.
#include <string>

#include "src/steps/Bases/StepController.h"

namespace Pelmora::Bananini1 {

class PutItemThenDone : public StepController {
public:
    // ---- Set in the editor ----
    std::string _animPutItem;
    std::string _animDone;
    std::string _soundWhenAnim;  // an ESound name

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;

private:
    void Act();
    void HandlePutEvent(const std::string& eventName);
    void HandlePutComplete();
};

}  // namespace Pelmora::Bananini1
