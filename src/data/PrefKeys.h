#pragma once

/// Every key of the preference store, in one place. Comments give the value kind, the default a
/// reader passes, and the meaning.
namespace PrefKeys {

inline constexpr const char* IndexChooseHero = "IndexChooseHero";            // int, -1: chosen slot 1..5, -1 none
inline constexpr const char* MCCreateCharater = "MCCreateCharater";          // int, 0: kind last shown on hero choice
inline constexpr const char* IsTutorialSelectGame = "IsTutorialSelectGame";  // int, 0: 0 not begun, 1 running, 2 done
inline constexpr const char* IsTutorialChooseGame = "IsTutorialChooseGame";  // int, 0: hero-choice tutorial done when 1
inline constexpr const char* IsTutorialGame = "IsTutorialGame";              // int, 0: in-level tutorial done when 1
inline constexpr const char* IsBuySuccessCung = "IsBuySuccessCung";          // int, 0: bow hero owned
inline constexpr const char* IsBuySuccessSung = "IsBuySuccessSung";          // int, 0: gun hero owned
inline constexpr const char* IsBuySuccessPhep = "IsBuySuccessPhep";          // int, 0: magic hero owned
inline constexpr const char* IsTryCung = "IsTryCung";                        // int, 0: free bow trial used
inline constexpr const char* IsTrySung = "IsTrySung";                        // int, 0: free gun trial used
inline constexpr const char* IsTryPhep = "IsTryPhep";                        // int, 0: free magic trial used
inline constexpr const char* IsBuyNotGem = "IsBuyNotGem";                    // int, 0: leaving the shop returns to hero choice
inline constexpr const char* indexPanel = "indexPanel";                      // int, 1: shop page 1 gold, 2 gem, 3 other
inline constexpr const char* ModePlay = "ModePlay";                          // int, 1: 1 normal, 2 hard
inline constexpr const char* CountAdmod = "CountAdmod";                      // int, 1: result-screen advert counter
inline constexpr const char* CountAdmodMainMenu = "CountAdmodMainMenu";      // int, 1: hub advert counter
inline constexpr const char* CountAdmodSelectCharacter = "CountAdmodSelectCharacter";  // int, 1: slot screen
inline constexpr const char* CountAdmodChooseCharacter = "CountAdmodChooseCharacter";  // int, 1: hero choice
inline constexpr const char* datefuture = "datefuture";                      // string "yyyyMMdd": advert gate reference
inline constexpr const char* datenow = "datenow";                            // string "yyyyMMdd": date of the first start
inline constexpr const char* DatePower = "DatePower";                        // stamp, "": last power top-up
inline constexpr const char* DateDaily = "DateDaily";                        // stamp, "": last daily-gift claim
inline constexpr const char* IndexDayGift = "IndexDayGift";                  // int, 1: daily-gift day 1..8
inline constexpr const char* CheckDaNhanGiftDay = "CheckDaNhanGiftDay";      // int, 0: daily-gift day last claimed
inline constexpr const char* DateLucky = "DateLucky";                        // stamp, "": day's fifth wheel spin used
inline constexpr const char* IndexDayLucky = "IndexDayLucky";                // int, 1: lucky-wheel day
inline constexpr const char* CheckDaNhanLuckyDay = "CheckDaNhanLuckyDay";    // int, 0: wheel day last completed
inline constexpr const char* NumberQuayThuong = "NumberQuayThuong";          // int, 1: next spin of the day, 1..6
inline constexpr const char* IndexMinuteGift = "IndexMinuteGift";            // int: written by the reset only
inline constexpr const char* CheckDaNhanGiftMinute = "CheckDaNhanGiftMinute";  // int: written by the reset only
inline constexpr const char* CountMonsterDie = "CountMonsterDie";            // int, 0: kills, counted up to 100
inline constexpr const char* CountBOSSDie = "CountBOSSDie";                  // int, 0: boss kills, counted up to 1
inline constexpr const char* PlayerDie = "PlayerDie";                        // int, 0: hero deaths, counted up to 1
inline constexpr const char* damgeAttack = "damgeAttack";                    // int, 0: hero's base attack this level
inline constexpr const char* CheckRate = "CheckRate";                        // int, 0: like-and-rate prompt answered

}  // namespace PrefKeys
