// The help window's six pages: their button captions and their texts, kept in the resources
// as one HTML file each. Each page's first line is its caption.
#pragma once

#include <QString>

#include <array>

struct HelpPage {
  const char* caption;
  const char* resource;
};

inline constexpr std::array<HelpPage, 6> kHelpPages{{
    {"Overview", ":/help/overview.html"},
    {"Connecting", ":/help/connecting.html"},
    {"Game Play", ":/help/game_play.html"},
    {"Game Options", ":/help/game_options.html"},
    {"Documentation", ":/help/documentation.html"},
    {"License", ":/help/license.html"},
}};
inline constexpr int kLicensePage = 6;

// The rich text of page 1 to 6. The License page ends with the license's full text.
QString helpPageHtml(int page);
