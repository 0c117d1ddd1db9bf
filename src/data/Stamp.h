#pragma once
#include <string>
#include <string_view>

#include "data/DateTime.h"

/// The two text layouts of dates kept in the preference store.
/// - Stamps ("DatePower", "DateDaily", "DateLucky"): "yyyy-MM-dd HH:mm:ss", local time, every
///   field zero-padded, e.g. "2020-11-02 21:04:09".
/// - Day dates ("datefuture", "datenow"): "yyyyMMdd", e.g. "20201102".
/// Parsing accepts exactly these layouts (no surrounding space, no other separators) and gives
/// local time; fractions of a second are never written.
class Stamp {
public:
    static std::string Format(const DateTime& localTime);
    static bool TryParse(std::string_view text, DateTime& out);
    static std::string FormatDate(const DateTime& localTime);
    static bool TryParseDate(std::string_view text, DateTime& out);

    /// The current local time in the stamp layout.
    static std::string Now();
    /// Today's local date in the day-date layout.
    static std::string Today();
};
