// The table of named colours.
#include "data/NamedColors.h"

#include <strings.h>

#include <utility>

namespace namedcolors {

namespace {

struct Named {
    const char* name;
    TColor value;
};

// A system colour is its index added to 0xFF000000, so Sys(3) is 0xFF000003. Index 25 has no entry
// in the table, so that value has no name.
constexpr TColor Sys(uint32_t index) { return 0xFF000000u + index; }

// The values in this table are all distinct, so each value has at most one name and NameOf's first
// match is the only one.
constexpr Named kColors[] = {
    {"clBlack", 0x000000},       {"clMaroon", 0x000080},        {"clGreen", 0x008000},
    {"clOlive", 0x008080},       {"clNavy", 0x800000},          {"clPurple", 0x800080},
    {"clTeal", 0x808000},        {"clGray", 0x808080},          {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},         {"clLime", 0x00FF00},          {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},        {"clFuchsia", 0xFF00FF},       {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},       {"clMoneyGreen", 0xC0DCC0},    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},       {"clMedGray", 0xA4A0A0},       {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", Sys(0)},     {"clBackground", Sys(1)},      {"clActiveCaption", Sys(2)},
    {"clInactiveCaption", Sys(3)}, {"clMenu", Sys(4)},          {"clWindow", Sys(5)},
    {"clWindowFrame", Sys(6)},   {"clMenuText", Sys(7)},        {"clWindowText", Sys(8)},
    {"clCaptionText", Sys(9)},   {"clActiveBorder", Sys(10)},   {"clInactiveBorder", Sys(11)},
    {"clAppWorkSpace", Sys(12)}, {"clHighlight", Sys(13)},      {"clHighlightText", Sys(14)},
    {"clBtnFace", Sys(15)},      {"clBtnShadow", Sys(16)},      {"clGrayText", Sys(17)},
    {"clBtnText", Sys(18)},      {"clInactiveCaptionText", Sys(19)}, {"clBtnHighlight", Sys(20)},
    {"cl3DDkShadow", Sys(21)},   {"cl3DLight", Sys(22)},        {"clInfoText", Sys(23)},
    {"clInfoBk", Sys(24)},       {"clHotLight", Sys(26)},       {"clGradientActiveCaption", Sys(27)},
    {"clGradientInactiveCaption", Sys(28)}, {"clMenuHighlight", Sys(29)}, {"clMenuBar", Sys(30)},
};

}  // namespace

std::optional<std::string> NameOf(TColor value) {
    // A linear scan in table order. A value absent from the table, such as 0x123456, gives
    // nothing.
    for (const Named& n : kColors)
        if (n.value == value) return std::string(n.name);
    return std::nullopt;
}

std::optional<TColor> ValueOf(std::string_view ident) {
    for (const Named& n : kColors) {
        std::string_view name(n.name);
        // Comparing lengths first stops strncasecmp from matching a prefix. "clred" and "CLRED"
        // both give clRed's value, while "clRedX" and "clRe" give nothing.
        if (name.size() == ident.size() && strncasecmp(name.data(), ident.data(), name.size()) == 0) return n.value;
    }
    return std::nullopt;
}

}  // namespace namedcolors
