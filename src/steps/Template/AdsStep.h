#pragma once
// AdsStep: the base of every bonus step offered for a rewarded advertisement. Its start shows the
// level's ad panel and listens for the player's answer; IsWatchedAds() is the recorded answer that
// later steps of the level read to choose their bonus or no-bonus branch.
//
// HandleWatchAdsButtonClicked(isWatch) receives the answer: true when the advertisement was watched
// to its reward, false when the panel was closed. It is empty here; a subclass records the answer
// (SetWatchedAds) and decides what to do.
//
// The answer reaches only the step that showed the panel, once: the step stops listening to the
// panel when its answer arrives and when it completes, so an answer to a later offer on the same
// panel never reaches it again. A step without an ad panel logs
//   "<step name>: no ad panel to offer the bonus on; taken as declined"
// and is handed the answer false, so that the level goes on without its bonus.
#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/LevelAdsPanel.h"

namespace Pelmora {

class AdsStep : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<LevelAdsPanel> _adsPanel;  // the level's ad panel

    void StartStep() override;
    virtual void HandleWatchAdsButtonClicked(bool /*isWatch*/) {}

    // The recorded answer to this step's offer; false until the player watched the advertisement.
    bool IsWatchedAds() const { return _isWatchedAds; }

protected:
    void SetWatchedAds(bool isWatch) { _isWatchedAds = isWatch; }
    void CompleteStep() override;

private:
    void OnPanelAnswer(bool isWatch);

    engine::Runtime<bool> _isWatchedAds = false;
    engine::ScopedConnection _answer;
};

}  // namespace Pelmora
