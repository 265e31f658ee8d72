#pragma once
// The menu widget every screen builds its menus from. A menu made by Create
// is a column of equal rows starting at its own position; its items are
// tmenu objects too. Once per frame a screen calls Update, which draws the
// current menu and reports the key of the row clicked in that frame. A row
// may link to another menu, so sub-menus and "back" rows work without the
// screen's help. Mouse only: the widget reads no keys and plays no sounds.
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

class tmenu;
using MenuPtr = std::shared_ptr<tmenu>;

// Item kinds.
constexpr int menuKindText = 0;
constexpr int menuKindValue = 1;   // a 0..100 gauge with "<" and ">" marks
constexpr int menuKindButton = 2;  // a toggle with an icon beside it
constexpr int menuKindCycler = 3;  // steps through its labels on each click

// Where AddItem puts a new item.
constexpr int menuAddFirst = 1;
constexpr int menuAddLast = 0;

class tmenu : public std::enable_shared_from_this<tmenu> {
public:
    int id = 0;                          // creation number of a menu; 0 for items
    std::weak_ptr<tmenu> parent;         // the menu an item belongs to
    MenuPtr link;                        // made current when the item is clicked
    std::vector<MenuPtr> kids;           // a menu's items, top row first
    int tipo = 0;                        // 0 menu, 1 item
    int class_ = 0;                      // item kind (menuKindText ... menuKindCycler)
    std::string testo;                   // label
    std::string ritorno;                 // key reported on a click
    int x = 0;                           // menu: left of the column; item: left of its hit box
    int y = 0;                           // menu: top of the first row
    int x2 = 0;                          // item: right of its hit box, exclusive
    platform::ImageHandle IconPointer;   // toggle icons
    platform::ImageHandle imagePointer;  // button picture under the label
    int buttonON = 0;
    int buttonOFF = 0;
    int SImage = -1;            // picture frame under the pointer; -1 none
    int NImage = -1;            // picture frame otherwise
    int SColor[3] = {0, 0, 0};  // picture tint while status is 0
    int NColor[3] = {0, 0, 0};  // picture tint otherwise
    float Salpha = 1.0f;
    float Nalpha = 1.0f;
    int justify = 0;                // 0 centred, 1 left, 2 right
    int status = 1;                 // toggle state; also picks the tint
    std::vector<std::string> item;  // cycler labels
    int item_current = 0;
    int shrink_mode = 0;  // 0: the picture is stretched by sSize
    int value = 0;
    int value_min = 0;
    int value_max = 0;
    int value_inc = 0;
    float sSize = 1.0f;
    float nSize = 0.5f;

    // A new menu, made current. x or y -1 means half the display.
    static MenuPtr Create(int x, int y, const platform::ImageHandle& image, int sImage, int nImage);
    void Selected();

    MenuPtr AddItem(int kind, const std::string& label, const std::string& key,
                    const MenuPtr& target, int where);
    MenuPtr AddItemText(const std::string& label, const std::string& key, const MenuPtr& target,
                        int where = menuAddLast);
    MenuPtr AddItemValue(const std::string& label, const std::string& key, int start, int low,
                         int high, int step, int where = menuAddLast);
    MenuPtr AddItemButton(const std::string& label, const std::string& key, int on,
                          const MenuPtr& target, int where = menuAddLast);
    MenuPtr AddItemCycler(std::vector<std::string>& labels, const std::string& key,
                          const MenuPtr& target, int where = menuAddLast);
    // Same number of labels as before; a different count is taken as given.
    void ChangeItems(std::vector<std::string>& labels);

    void Shrink(int mode) { shrink_mode = mode; }
    void SetupJust(int width) { x2 = x + width; }
    void SetJustify(int j) { justify = j; }
    void Image(int s, int n) {
        SImage = s;
        NImage = n;
    }
    void Color(int sr, int sg, int sb, int nr, int ng, int nb);
    void Alpha(float s, float n) {
        Salpha = s;
        Nalpha = n;
    }
    void SetButtonImage(const platform::ImageHandle& image, int on, int off);
    void SetImage(const platform::ImageHandle& image) { imagePointer = image; }
    void SetSize(float s, float n) {
        sSize = s;
        nSize = n;
    }

    // Every menu loses its items; no menu is current afterwards.
    static void ClearAll();
    // Draws the current menu; the key clicked in this frame, or "".
    static std::string Update();
    // One frame of this menu; the upper-cased key clicked, or "".
    std::string Show();
    // Where the label is drawn for the item's justification.
    int CalcJustify(int left, int width) const;

    // The label a row shows: a cycler shows its current label.
    std::string shownLabel() const;
};

extern MenuPtr menuCurrent;
extern int menuNextId;
extern std::vector<MenuPtr> menuList;
extern std::string menuChoice;  // key of the last click reported by Show, "" when none
extern int menuValue;           // new value of the last clicked value row or cycler

// Row height and button width shared by every row of a menu.
struct MenuRowSize {
    int height = 0;
    int width = 0;
};
MenuRowSize menuRowSize(const tmenu& menu);

// Where the rows of the current menu are, for the state dump and scripts.
struct MenuRowInfo {
    std::string label;
    std::string key;
    int kind = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int height = 0;
    int value = 0;
};
std::vector<MenuRowInfo> currentMenuRows();

// Labels and "<" ">" marks: drawn in the outline colour one pixel off in the
// four directions, then in the fill colour on top.
void drawOutlinedLabel(const std::string& text, int x, int y, int fillR, int fillG, int fillB,
                       int lineR, int lineG, int lineB);
// When `menu` is the current one, its question centred above its first row
// (a confirmation asks what Yes and No answer).
void drawQuestionAboveMenu(const MenuPtr& menu, const std::string& question);
// When `menu` is the current one, a note centred under its last row (what
// the settings above it change).
void drawNoteBelowMenu(const MenuPtr& menu, const std::string& note);

// Every menu gone and the counters back to their start.
void resetMenus();
