#pragma once
// Colours travel in chat messages and sit in the settings file as text: one of sixteen names,
// a system colour name, or an integer 0x00BBGGRR (blue in the high byte, red in the low byte)
// in decimal or as "$" and hexadecimal digits.

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace colourtext {

// The integer a colour text stands for; names are matched in any letter case. Other text: none.
std::optional<std::int32_t> toValue(const QString& text);

// The colour an integer stands for. System colour codes (0xFF000000 + index 0..24) take the
// current palette; every other value is read from its low three bytes as 0xBBGGRR.
QColor colourOf(std::int32_t value);

// toValue followed by colourOf. The caller picks the colour for text that does not convert.
std::optional<QColor> toColour(const QString& text);

// The written form: the name of one of the sixteen named colours, else "$" and eight hex digits.
QString toText(const QColor& colour);

}  // namespace colourtext
