#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

namespace ql {
class Text;
}

/// The mode picker of a menu screen, with the power read-out's one-minute countdown.
///
/// When it starts: with a countdown text, it reads the power n from the read-out ("95/100": the
/// number before the first "/"): below 100 it shows "01:00" and counts down a minute, second by
/// second ("00:59" … "00:00"), then shows n + 10 in the read-out and, while that is still below
/// 100, counts down another minute; at 100 or more it shows "00:00" and counts nothing. The
/// countdown only changes the read-out: the stored power is credited by the hub and the map.
/// With a hard-mode button, it shows the stored mode ("ModePlay", 1 normal by default). It writes
/// the advert gate's dates once: "datefuture" 20201102 and "datenow" today ("yyyyMMdd").
class MenuGame : public ql::Behaviour {
public:
    // Scene values.
    /// The countdown (optional).
    ql::Text* TimeText = nullptr;
    /// The power read-out: a number followed by "/100".
    ql::Text* NangLuongText = nullptr;
    /// The mode buttons' images; the hard one is optional.
    ql::Image* NormalModeGameBtn = nullptr;
    ql::Image* HardModeGameBtn = nullptr;
    /// The pictures of the chosen mode and of the other one.
    ql::Image::Paint ImageCheck;
    ql::Image::Paint ImageNotCheck;

    void Start() override;
    /// 1 normal, 2 hard: stores "ModePlay" and marks the chosen button; other values do nothing.
    void PressModePlay(int mode);
    /// Requests an interstitial and loads the hero choice "ChoseCharacter".
    void BackMenuGame();
    const ql::OperationTable* Operations() const override;

    /// The number before the first "/" of a read-out; nothing when there is none.
    static std::optional<int> PowerIn(const std::string& readout);
    /// "00:" and the seconds as two digits.
    static std::string SecondsText(int seconds);

private:
    ql::Routine Countdown(int seconds);
    static void Show(ql::Image* image, const ql::Image::Paint& picture);
};
