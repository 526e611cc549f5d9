/*
 * Lays out and draws a label's text, as late as possible. SetText and SetDimensions only mark a
 * layout as put off and note the settings in force; whatever needs the lines or their measures
 * goes through Process, which settles a pending layout and then reuses the cached lines as long as
 * LayoutCurrent holds. Process wraps and measures the text, then shrinks it, drops lines or
 * resizes the widget according to overflow. The cache is mutable so that const getters and OnDraw
 * can fill it.
 */
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EnabledList.h"
#include "platform/render/Fonts.h"
#include "platform/ui/UILocalization.h"

namespace engine {

namespace {

EnabledList<UILabel>& Enabled() {
    static auto* list = new EnabledList<UILabel>();
    return *list;
}

// Length in bytes of the UTF-8 sequence that starts with c.
std::size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

}  // namespace

void UILabel::SetText(const std::string& text) {
    // A put-off layout with other settings is made now, as it would have been then.
    if (sizePending() && !SettingsAre(m_Deferred)) SettleSize();
    m_Text = text;
    DeferLayout();
}

void UILabel::DeferLayout() {
    // While a layout is pending, m_Deferred keeps the settings noted by the call that put it off.
    if (sizePending() || LayoutCurrent()) return;
    // Laid out in full when settled: the text may have come back to the one last laid out
    // after the size was set by hand.
    m_Deferred = Settings();
    m_HasLayout = false;
    MarkSizePending();
}

UILabel::LayoutSettings UILabel::Settings() const { return {fontSize, overflow, bold, spacingY, font}; }

bool UILabel::SettingsAre(const LayoutSettings& s) const {
    return s.fontSize == fontSize && s.overflow == overflow && s.bold == bold && s.spacingY == spacingY &&
           s.font == font;
}

void UILabel::SettlePendingSize() const {
    if (SettingsAre(m_Deferred)) {
        Process();
        return;
    }
    // Settings written since the text was set count from the next layout on.
    auto* self = const_cast<UILabel*>(this);
    // Swaps the old settings in for one layout. If the text was set at fontSize 30 and fontSize is
    // now 40, Process lays out at 30; once 40 is back, the key no longer matches and the next
    // Process lays out again.
    LayoutSettings now = Settings();
    self->UseSettings(m_Deferred);
    Process();
    self->UseSettings(std::move(now));
}

void UILabel::UseSettings(LayoutSettings s) {
    fontSize = s.fontSize;
    overflow = s.overflow;
    bold = s.bold;
    spacingY = s.spacingY;
    font = std::move(s.font);
}

void UILabel::SetTextId(int id) {
    textId = id;
    ApplyTextId();
}

void UILabel::ApplyTextId() {
    if (textId < 0) return;
    if (std::optional<std::string> t = UILocalization::Get(textId)) SetText(*t);
}

std::string UILabel::fontFamily() const { return font.empty() ? std::string() : Fonts::FamilyName(font); }

void UILabel::SetDimensions(int width, int height) {
    UIWidget::SetDimensions(width, height);
    // With ResizeFreely the key holds no width or height, so a size set by hand leaves a current
    // layout alone and stays until the next one.
    DeferLayout();
}

void UILabel::MakePixelPerfect() {
    const Vector2 size = printedSize();
    // Rounded up so the text is not wider or higher than the widget: 41.2 becomes 42.
    UIWidget::SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
}

const std::vector<std::string>& UILabel::lines() const {
    Process();
    return m_Lines;
}

Vector2 UILabel::printedSize() const {
    Process();
    return m_Printed;
}

float UILabel::finalFontSize() const {
    Process();
    return m_FinalSize;
}

float UILabel::MeasureWidth(const std::string& s, float px) const {
    if (s.empty()) return 0.0f;
    const Vector2 size = Fonts::Measure(s, px, bold, m_FontFile);
    // Estimate for when the font gives no height: half the size per character, so "añb" at 30 is
    // 45 wide. Counting bytes would make it 60.
    if (size.y <= 0.0f) return px * 0.5f * static_cast<float>(CodePoints(s));
    return size.x;
}

float UILabel::LineHeight(float px) const {
    // One fixed sample with a tall and a descending letter gives every line the same height,
    // whatever its own letters.
    const Vector2 size = Fonts::Measure("Ag", px, bold, m_FontFile);
    return size.y > 0.0f ? size.y : px * 1.25f;
}

void UILabel::Wrap(const std::string& text, float px, bool wrap, float maxWidth, std::vector<std::string>& out) const {
    std::size_t start = 0;
    // The <= lets a final line break yield an empty last line: "a\n" gives "a" and "". Empty text
    // gives one empty line, which Process removes.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string current;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', i);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(i, space - i);
            // A space at the start of a line is lost, since the next word replaces an empty
            // current; two spaces inside a line give an empty word and are kept.
            const std::string candidate = current.empty() ? word : current + " " + word;
            // With a width of 100, a word 60 wide fits; adding one of 50 goes over, so the first
            // is pushed and the second starts the next line.
            if (!wrap || MeasureWidth(candidate, px) <= maxWidth) {
                current = candidate;
            } else {
                if (!current.empty()) out.push_back(current);
                current.clear();
                if (MeasureWidth(word, px) <= maxWidth) {
                    current = word;
                } else {
                    // Wider than a line: broken between characters.
                    for (std::size_t k = 0; k < word.size();) {
                        const std::size_t len = SequenceLength(static_cast<unsigned char>(word[k]));
                        const std::string ch = word.substr(k, len);
                        // The empty check puts at least one character on each line; without it, a
                        // character wider than the line would push an empty line first.
                        if (!current.empty() && MeasureWidth(current + ch, px) > maxWidth) {
                            out.push_back(current);
                            current.clear();
                        }
                        current += ch;
                        k += len;
                    }
                }
            }
            i = space + 1;
        }
        out.push_back(current);
        start = end + 1;
    }
}

std::vector<std::string> UILabel::WrapText(const std::string& text) const {
    // Resolves m_FontFile, which measuring uses, and settles the width the text is broken at.
    Process();
    std::vector<std::string> out;
    if (!text.empty()) Wrap(text, static_cast<float>(std::clamp(fontSize, 0, 1000)), true, static_cast<float>(width()), out);
    return out;
}

float UILabel::lineHeight() const {
    Process();
    return m_LineHeight;
}

void UILabel::Process() const {
    // Comes first because settling may change the width and height that LayoutCurrent compares.
    SettleSize();
    const bool wrap = overflow != UILabelOverflow::ResizeFreely;
    if (LayoutCurrent()) return;
    m_FontFile = font.empty() ? std::string() : Fonts::Resolve(font);

    const float maxWidth = wrap ? static_cast<float>(width()) : 1e9f;
    auto layout = [&](float px) {
        m_Lines.clear();
        Wrap(m_Text, px, wrap, maxWidth, m_Lines);
        if (m_Text.empty()) m_Lines.clear();
        m_LineHeight = LineHeight(px);
        m_LineWidths.clear();
        float widest = 0.0f;
        for (const std::string& line : m_Lines) {
            m_LineWidths.push_back(MeasureWidth(line, px));
            widest = std::max(widest, m_LineWidths.back());
        }
        const float n = static_cast<float>(m_Lines.size());
        // Spacing goes between lines only: 3 lines of 40 with spacingY 5 make 3 * 40 + 2 * 5 =
        // 130.
        m_Printed = Vector2(widest, n > 0 ? n * m_LineHeight + (n - 1) * static_cast<float>(spacingY) : 0.0f);
    };

    // Sizes past any screen's are taken as the largest.
    float px = static_cast<float>(std::clamp(fontSize, 0, 1000));
    layout(px);
    if (overflow == UILabelOverflow::ShrinkContent) {
        // Each pass cuts about 8 percent and rounds down: 30, 27, 24, 22. It stops at 4 even if
        // the text still does not fit, and a fontSize of 4 or less is left as it is.
        for (int step = 0; step < 64 && px > 4.0f; ++step) {
            if (m_Printed.x <= static_cast<float>(width()) && m_Printed.y <= static_cast<float>(height())) break;
            px = std::max(4.0f, std::floor(px * 0.92f));
            layout(px);
        }
    } else if (overflow == UILabelOverflow::ClampContent) {
        const float room = static_cast<float>(height());
        // Drops lines from the end: with lines of 40 and no spacing, a height of 100 keeps 2 of 3,
        // and a height of 30 keeps none. m_Printed.x still counts the dropped lines.
        while (!m_Lines.empty() && m_Printed.y > room) {
            m_Lines.pop_back();
            m_LineWidths.pop_back();
            const float n = static_cast<float>(m_Lines.size());
            m_Printed.y = n > 0 ? n * m_LineHeight + (n - 1) * static_cast<float>(spacingY) : 0.0f;
        }
    }
    m_FinalSize = px;

    auto* self = const_cast<UILabel*>(this);
    if (overflow == UILabelOverflow::ResizeFreely) {
        // Calls the base version by name; the label's own override would put off another layout
        // from inside this one.
        self->UIWidget::SetDimensions(static_cast<int>(std::ceil(m_Printed.x)), static_cast<int>(std::ceil(m_Printed.y)));
    } else if (overflow == UILabelOverflow::ResizeHeight) {
        self->UIWidget::SetDimensions(width(), static_cast<int>(std::ceil(m_Printed.y)));
    }
    // Taken after the resize, which the layout already accounts for.
    KeepLayoutKey();
}

// Labels whose text changes every frame (counting scores) ask this on every change, so it
// compares the settings in place rather than spelling them out.
bool UILabel::LayoutCurrent() const {
    const bool wrap = overflow != UILabelOverflow::ResizeFreely;
    const bool fixedHeight = overflow == UILabelOverflow::ShrinkContent || overflow == UILabelOverflow::ClampContent;
    const LayoutKeyFields& k = m_Key;
    // The text is compared last, so a differing setting or size answers without reading it.
    return m_HasLayout && SettingsAre(k.settings) && k.width == (wrap ? width() : -1) &&
           k.height == (fixedHeight ? height() : -1) && k.text == m_Text;
}

void UILabel::KeepLayoutKey() const {
    const bool wrap = overflow != UILabelOverflow::ResizeFreely;
    const bool fixedHeight = overflow == UILabelOverflow::ShrinkContent || overflow == UILabelOverflow::ClampContent;
    m_Key.text = m_Text;
    m_Key.settings = Settings();
    // The -1 cases have to match those in LayoutCurrent, or the key would never compare equal and
    // each query would lay out again.
    m_Key.width = wrap ? width() : -1;
    m_Key.height = fixedHeight ? height() : -1;
    m_HasLayout = true;
}

void UILabel::OnDraw(UIDrawContext& ctx) const {
    Process();
    if (m_Lines.empty()) return;
    const Rect r = localRect();
    const float h = m_Printed.y;
    const UIPivot p = pivot();
    float top;
    if (p == UIPivot::TopLeft || p == UIPivot::Top || p == UIPivot::TopRight) {
        top = r.yMax();
    } else if (p == UIPivot::BottomLeft || p == UIPivot::Bottom || p == UIPivot::BottomRight) {
        top = r.yMin() + h;
    } else {
        // Local y grows upward, so the block starts at its top and runs down: centred on 0 with a
        // height of 60, it starts at 30.
        top = r.center().y + h * 0.5f;
    }
    const float x = alignment == TextAlign::Left ? r.xMin() : alignment == TextAlign::Right ? r.xMax() : r.center().x;
    UITextLine line;
    line.align = alignment;
    line.fontSize = m_FinalSize;
    line.color = color();
    line.outlineColor = outlineColor;
    line.outlineWidth = outlineColor.a > 0.0f ? outlineWidth : 0.0f;
    line.bold = bold;
    line.fontFile = m_FontFile;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        line.text = m_Lines[i];
        line.width = m_LineWidths[i];
        // The anchor is the middle of the line: from a top of 30, two lines of 30 without spacing
        // sit at 15 and -15.
        line.anchor = Vector2(x, top - m_LineHeight * 0.5f - static_cast<float>(i) * (m_LineHeight + spacingY));
        ctx.Text(*this, line);
    }
}

void UILabel::OnEnable() {
    UIWidget::OnEnable();
    Enabled().Add(this);
    // Catches up with a language change made while the label was disabled, since LanguageChanged
    // visits enabled labels only.
    ApplyTextId();
}

void UILabel::OnDisable() {
    UIWidget::OnDisable();
    Enabled().Remove(this);
}

std::vector<UILabel*> UILabel::all() { return Enabled().InCreationOrder(); }

}  // namespace engine
