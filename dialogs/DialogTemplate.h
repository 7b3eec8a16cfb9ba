#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ResourceData.h"
#include "common/Translation.h"

// What a control of a dialog template is.
enum class ControlKind {
    Text,         // a static text, left-aligned
    CentredText,  // a static text, centred in its rectangle
    Edit,         // a one-line edit box
    RadioButton,  // a radio button; a group runs from a group start to the next one
    PushButton,   // a push button that sends its id as a command
    Picture,      // a bitmap resource, shown at its own size
    Icon,         // an icon resource
    TabControl,   // a row of tabs; controls inside its rectangle show on every tab
    CheckList,    // a list of rows with columns and a check box per row
};

// The id of controls that nothing asks for by id (static texts, some pictures).
constexpr int kNoControlId = -1;

// The command ids of the OK and Cancel buttons; a dialog ends with one of them.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// A control's rectangle in dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Styles of a control, to combine with |.
enum ControlStyle : unsigned {
    kGroupStart = 1,  // starts a radio group and a keyboard group
    kDefault = 2,     // the push button that Enter presses
    kHidden = 4,
    kReadOnly = 8,
};

// One control of a dialog template.
struct ControlTemplate {
    constexpr ControlTemplate(int id, ControlKind kind, std::wstring_view text, DialogRect rect,
                              unsigned style = 0, ResourceId resource = ResourceId::kNone)
        : id(id),
          kind(kind),
          text(text),
          x(rect.x),
          y(rect.y),
          width(rect.width),
          height(rect.height),
          groupStart(style & kGroupStart),
          isDefault(style & kDefault),
          hidden(style & kHidden),
          readOnly(style & kReadOnly),
          resource(resource) {}

    int id;
    ControlKind kind;
    std::wstring_view text;
    int x;
    int y;
    int width;
    int height;
    bool groupStart;
    bool isDefault;
    bool hidden;
    bool readOnly;
    ResourceId resource;  // the bitmap or icon of a picture
};

// A dialog: its caption, its size in dialog units and its controls in template order, which is
// the keyboard order and the order in which radio groups are counted.
struct DialogTemplate {
    std::wstring_view caption;
    int width = 0;
    int height = 0;
    std::span<const ControlTemplate> controls;
};

// A template with its caption and the texts of its controls in the language the program speaks.
class TranslatedTemplate {
  public:
    explicit TranslatedTemplate(const DialogTemplate& source);
    TranslatedTemplate(const TranslatedTemplate&) = delete;
    TranslatedTemplate& operator=(const TranslatedTemplate&) = delete;

    const DialogTemplate& Get() const { return translated; }

  private:
    std::vector<std::wstring> texts;  // the caption, then the text of each control
    std::vector<ControlTemplate> controls;
    DialogTemplate translated;
};

// The position in `dialog.controls` of the control with this id, or -1.
int FindControl(const DialogTemplate& dialog, int id);

// The ids of the radio buttons of the group that starts at the control with id `firstId`: the
// radio buttons from it up to, not including, the next control that starts a group. Controls of
// other kinds are skipped. Empty when there is no such control.
std::vector<int> RadioGroupIds(const DialogTemplate& dialog, int firstId);

// The ids of the radio buttons of the group that holds the control with this id.
std::vector<int> RadioGroupHolding(const DialogTemplate& dialog, int id);
