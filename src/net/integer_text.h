#pragma once
// Integers as the settings file and colour texts write them: decimal with an optional sign, or
// hexadecimal (up to eight digits, taken as the raw 32 bits) after a prefix.

#include <QStringView>

#include <cstdint>
#include <optional>

enum class HexPrefixes { Dollar, DollarOr0x };

std::optional<std::int32_t> integerFromText(QStringView text, HexPrefixes prefixes);
