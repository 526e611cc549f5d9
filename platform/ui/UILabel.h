// UILabel: text of the UI toolkit. Integer font size in virtual pixels, a colour with alpha,
// an optional outline (outlineColor, outlineWidth in pixels), alignment, and line breaks:
// "\n" always breaks; with ResizeHeight, ShrinkContent or ClampContent the text also wraps
// at the widget's width (between words, or between characters for words wider than the
// line). The font is Noto by script unless the label names its own by resource path.
//
//   auto* l = go->AddComponent<engine::UILabel>();
//   l->fontSize = 40;
//   l->outlineColor = engine::Color::FromBytes(0, 80, 180);
//   l->outlineWidth = 3;
//   l->SetText("12");
//   l->SetTextId(1050);        // the localised text 1050, now and after a language change
//
// Overflow: ResizeFreely (the default) sizes the widget to the text; ResizeHeight keeps the
// width and takes the height of the wrapped lines; ShrinkContent keeps both and draws the
// text smaller when it does not fit; ClampContent keeps both and drops the lines that do
// not fit. Vertically the block of lines is centred in the widget, or put at its top or
// bottom edge for top and bottom pivots.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/UIWidget.h"

namespace engine {

enum class UILabelOverflow { ResizeFreely = 0, ResizeHeight = 1, ShrinkContent = 2, ClampContent = 3 };

class UILabel : public UIWidget {
public:
    int fontSize = 30;
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    UILabelOverflow overflow = UILabelOverflow::ResizeFreely;
    int spacingY = 0;
    // A font by resource path ("Font/NotoSerif-Bold.ttf"); empty: the Noto face of the text.
    std::string font;
    // The localised text's id, -1 for none.
    int textId = -1;

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& text);
    // Takes the localised text of that id now and on every enable and language change.
    void SetTextId(int id);
    // Sets the text from textId (when it has one and the provider knows it).
    void ApplyTextId();

    // The family name of the label's font, empty for the default face.
    std::string fontFamily() const;

    // The lines as laid out, their common height, and the size of the whole block (pixels).
    const std::vector<std::string>& lines() const;
    Vector2 printedSize() const;
    // The font size the lines are drawn at (smaller than fontSize when shrunk to fit).
    float finalFontSize() const;
    // The height of one line at that size, without spacingY (pixels).
    float lineHeight() const;
    // A text broken into lines at the widget's width and fontSize, as the label would break
    // it (text lists lay out their entries with it).
    std::vector<std::string> WrapText(const std::string& text) const;

    void SetDimensions(int width, int height) override;
    void MakePixelPerfect() override;
    void OnDraw(UIDrawContext& ctx) const override;

    // Enabled labels on active objects, in creation order.
    static std::vector<UILabel*> all();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SettlePendingSize() const override;

private:
    // The settings a layout uses besides the text and the size.
    struct LayoutSettings {
        int fontSize = 0;
        UILabelOverflow overflow = UILabelOverflow::ResizeFreely;
        bool bold = false;
        int spacingY = 0;
        std::string font;
    };
    LayoutSettings Settings() const;
    bool SettingsAre(const LayoutSettings& s) const;
    void UseSettings(LayoutSettings s);
    // Puts off a layout the text or the size now calls for, unless one is already put off.
    void DeferLayout();
    void Process() const;
    void Wrap(const std::string& text, float px, bool wrap, float maxWidth, std::vector<std::string>& out) const;
    // Whether the lines still fit the settings they were laid out for, and noting those.
    bool LayoutCurrent() const;
    void KeepLayoutKey() const;
    float MeasureWidth(const std::string& s, float px) const;
    float LineHeight(float px) const;

    std::string m_Text;
    // Layout cache, rebuilt when a setting it depends on changes.
    mutable std::vector<std::string> m_Lines;
    mutable std::vector<float> m_LineWidths;
    mutable float m_LineHeight = 0.0f;
    mutable float m_FinalSize = 0.0f;
    mutable Vector2 m_Printed;
    // The text, settings and size the layout was made for (width and height only where
    // they count).
    struct LayoutKeyFields {
        std::string text;
        LayoutSettings settings;
        int width = -1;
        int height = -1;
    };
    mutable LayoutKeyFields m_Key;
    mutable bool m_HasLayout = false;
    // A new text is laid out when something first asks for the layout or the size (most
    // counting texts are never asked), with the settings in force when it was set.
    LayoutSettings m_Deferred;
    mutable std::string m_FontFile;  // the font resolved to a file
};

}  // namespace engine
