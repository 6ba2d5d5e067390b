/*
 * Converts between colour texts and QColor through a 32-bit value. Names are looked up
 * case-insensitively in the fixed colour table, then the system table, then clNone; any other text
 * is read as an integer. A value at or just above kSystemBase indexes the system table and takes
 * the current application palette's colour, and any other value is unpacked from its low three
 * bytes. Going back, toText only ever gives a fixed colour's name or a $-prefixed eight-digit hex
 * value, never a system name.
 */
#include "chat/colour_text.h"

#include "net/integer_text.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace colourtext {
namespace {

struct NamedColour {
  const char* name;
  std::int32_t value;  // 0x00BBGGRR
};

constexpr std::array<NamedColour, 16> kNamed = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
}};

// System colours in index order; each is shown with the palette role nearest in meaning.
struct SystemColour {
  const char* name;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// A system colour's value is kSystemBase plus its index here, so reordering entries changes which
// palette colour a stored value stands for.
constexpr std::array<SystemColour, 25> kSystem = {{
    {"clScrollBar", QPalette::Active, QPalette::Button},
    {"clBackground", QPalette::Active, QPalette::Dark},
    {"clActiveCaption", QPalette::Active, QPalette::Highlight},
    {"clInactiveCaption", QPalette::Inactive, QPalette::Highlight},
    {"clMenu", QPalette::Active, QPalette::Window},
    {"clWindow", QPalette::Active, QPalette::Base},
    {"clWindowFrame", QPalette::Active, QPalette::Shadow},
    {"clMenuText", QPalette::Active, QPalette::WindowText},
    {"clWindowText", QPalette::Active, QPalette::Text},
    {"clCaptionText", QPalette::Active, QPalette::HighlightedText},
    {"clActiveBorder", QPalette::Active, QPalette::Window},
    {"clInactiveBorder", QPalette::Inactive, QPalette::Window},
    {"clAppWorkSpace", QPalette::Active, QPalette::Mid},
    {"clHighlight", QPalette::Active, QPalette::Highlight},
    {"clHighlightText", QPalette::Active, QPalette::HighlightedText},
    {"clBtnFace", QPalette::Active, QPalette::Button},
    {"clBtnShadow", QPalette::Active, QPalette::Dark},
    {"clGrayText", QPalette::Disabled, QPalette::Text},
    {"clBtnText", QPalette::Active, QPalette::ButtonText},
    {"clInactiveCaptionText", QPalette::Inactive, QPalette::HighlightedText},
    {"clBtnHighlight", QPalette::Active, QPalette::Light},
    {"cl3DDkShadow", QPalette::Active, QPalette::Shadow},
    {"cl3DLight", QPalette::Active, QPalette::Midlight},
    {"clInfoText", QPalette::Active, QPalette::ToolTipText},
    {"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
}};

constexpr std::uint32_t kSystemBase = 0xFF000000u;
constexpr std::int32_t kNone = 0x1FFFFFFF;

std::int32_t systemValue(std::size_t index) {
  return static_cast<std::int32_t>(kSystemBase + index);
}

std::optional<std::int32_t> nameValue(const QString& text) {
  for (const NamedColour& named : kNamed) {
    // The first matching name wins: the fixed colours, then the system ones, then clNone.
    if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) return named.value;
  }
  for (std::size_t i = 0; i < kSystem.size(); ++i) {
    if (text.compare(QLatin1String(kSystem[i].name), Qt::CaseInsensitive) == 0) {
      return systemValue(i);
    }
  }
  if (text.compare(QLatin1String("clNone"), Qt::CaseInsensitive) == 0) return kNone;
  return std::nullopt;
}

std::int32_t bgrOf(const QColor& colour) {
  return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

}  // namespace

std::optional<std::int32_t> toValue(const QString& text) {
  if (auto named = nameValue(text)) return named;
  // Text that is not a name is read by integerFromText with the Dollar hex prefix mode; on failure
  // it gives no value.
  return integerFromText(text, HexPrefixes::Dollar);
}

QColor colourOf(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // The unsigned subtraction wraps for values below the base, which is why the comparison with
  // kSystemBase also has to hold.
  const std::uint32_t index = bits - kSystemBase;
  // Only the 25 values from kSystemBase up are system colours; kSystemBase plus 25 and above fall
  // through to the byte unpacking.
  if (bits >= kSystemBase && index < kSystem.size()) {
    const SystemColour& system = kSystem[index];
    return QGuiApplication::palette().color(system.group, system.role);
  }
  // Red is in the low byte and blue in the third; the top byte is ignored.
  return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

std::optional<QColor> toColour(const QString& text) {
  const auto value = toValue(text);
  if (!value) return std::nullopt;
  return colourOf(*value);
}

QString toText(const QColor& colour) {
  const std::int32_t value = bgrOf(colour);
  for (const NamedColour& named : kNamed) {
    if (named.value == value) return QLatin1String(named.name);
  }
  // QColor(0x12, 0xAB, 0xCD) packs to 0xCDAB12 and is written as "$00CDAB12": zero-padded to eight
  // digits, with upper-case hex letters.
  return QStringLiteral("$%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace colourtext
