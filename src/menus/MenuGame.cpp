/*
 * Shows a power countdown and a choice between two modes. The read-out text is itself the power's
 * state: Start parses it, and Countdown parses it again after a minute, writes the raised number
 * back and starts a new routine while that is below 100. The chosen mode lives in the preference
 * store, and PressModePlay keeps it and the two button images in step.
 */
#include "menus/MenuGame.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "data/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

namespace {
constexpr int kFullPower = 100;
constexpr int kMinute = 60;
}  // namespace

std::optional<int> MenuGame::PowerIn(const std::string& readout) {
    // Without a slash, find returns npos and substr keeps the whole text, so "95" reads as 95 just
    // like "95/100".
    const std::string head = readout.substr(0, readout.find('/'));
    size_t start = head.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    size_t end = head.find_last_not_of(' ') + 1;
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (head[start] == '+') ++start;
    int value = 0;
    const char* first = head.data() + start;
    const char* last = head.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Parsing must reach the last non-space character: "9 5/100" stops after the 9 and yields
    // nothing, as does a number too large for int.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string MenuGame::SecondsText(int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "00:%02d", seconds);
    return buf;
}

void MenuGame::Start() {
    if (TimeText && NangLuongText) {
        if (const auto power = PowerIn(NangLuongText->text)) {
            if (*power < kFullPower) {
                TimeText->text = "01:00";
                StartRoutine(Countdown(kMinute));
            } else {
                TimeText->text = "00:00";
            }
        } else {
            ql::Log::Warning("mode picker: the power read-out \"" + NangLuongText->text + "\" holds no number");
        }
    }
    // Going through PressModePlay also writes the mode back, so a first run stores the default 1.
    if (HardModeGameBtn) PressModePlay(ql::PreferenceStore::GetInt(PrefKeys::ModePlay, 1));
    if (!ql::PreferenceStore::HasKey(PrefKeys::datefuture)) ql::PreferenceStore::SetString(PrefKeys::datefuture, "20201102");
    if (!ql::PreferenceStore::HasKey(PrefKeys::datenow)) {
        const std::tm now = ql::WallClock::LocalNow();
        char buf[40];
        // tm_year counts from 1900 and tm_mon from 0: 124, 2 and 5 give "20240305".
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
        ql::PreferenceStore::SetString(PrefKeys::datenow, buf);
    }
}

ql::Routine MenuGame::Countdown(int seconds) {
    int c = seconds;
    while (c > 0) {
        co_await ql::WaitSeconds{1.f};
        --c;
        if (TimeText) TimeText->text = SecondsText(c);
    }
    if (!NangLuongText) co_return;
    // The text is read again rather than remembered, so a change made to it during the minute is
    // built upon, not overwritten.
    const auto power = PowerIn(NangLuongText->text);
    if (!power) co_return;
    const int next = *power + 10;
    NangLuongText->text = std::to_string(next) + "/100";
    // From 80 the text becomes "90/100" and another minute starts; from 90 it becomes "100/100"
    // and the chain ends.
    if (next < kFullPower) StartRoutine(Countdown(kMinute));
}

void MenuGame::PressModePlay(int mode) {
    if (mode != 1 && mode != 2) return;
    ql::PreferenceStore::SetInt(PrefKeys::ModePlay, mode);
    Show(NormalModeGameBtn, mode == 1 ? ImageCheck : ImageNotCheck);
    Show(HardModeGameBtn, mode == 2 ? ImageCheck : ImageNotCheck);
}

void MenuGame::BackMenuGame() {
    Ads::Get().ShowInterstitial();
    engine().LoadScene("ChoseCharacter", ql::LoadSceneMode::Single);
}

void MenuGame::Show(ql::Image* image, const ql::Image::Paint& picture) {
    if (image) image->paint = picture;
}

const ql::OperationTable* MenuGame::Operations() const {
    static const auto table = ql::OperationTable::Of<MenuGame>({{"PressModePlay", &MenuGame::PressModePlay},
                                                                {"BackMenuGame", &MenuGame::BackMenuGame}});
    return &table;
}
