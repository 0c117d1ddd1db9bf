#pragma once

/// The text columns of the string table StringDBs.
enum class Language { vi = 0, en = 1, fr = 2 };
