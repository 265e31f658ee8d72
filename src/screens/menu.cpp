// Building menus: Create, the AddItem family and the setters. Every
// property of a menu is the template its later items copy.
#include "screens/menu.h"

#include <algorithm>
#include <cctype>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/image.h"
#include "shell/mathdeg.h"

MenuPtr menuCurrent;
int menuNextId;
std::vector<MenuPtr> menuList;
std::string menuChoice;
int menuValue;

namespace {

// Space left of and right of a label inside a row without a picture.
constexpr int labelPadding = 10;

std::string upperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isQuoted(const std::string& text) {
    return text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
}

std::string unquoted(const std::string& text) {
    return isQuoted(text) ? text.substr(1, text.size() - 2) : text;
}

void copyTemplate(const tmenu& menu, tmenu& item) {
    item.x = menu.x;
    item.y = menu.y;
    std::copy(std::begin(menu.SColor), std::end(menu.SColor), std::begin(item.SColor));
    std::copy(std::begin(menu.NColor), std::end(menu.NColor), std::begin(item.NColor));
    item.buttonON = menu.buttonON;
    item.buttonOFF = menu.buttonOFF;
    item.IconPointer = menu.IconPointer;
    item.justify = menu.justify;
    item.imagePointer = menu.imagePointer;
    item.SImage = menu.SImage;
    item.NImage = menu.NImage;
    item.Salpha = menu.Salpha;
    item.Nalpha = menu.Nalpha;
    item.sSize = menu.sSize;
    item.nSize = menu.nSize;
    item.value = menu.value;
    item.value_min = menu.value_min;
    item.value_max = menu.value_max;
    item.value_inc = menu.value_inc;
    item.shrink_mode = menu.shrink_mode;
}

// A label wider than the button picture widens the picture and the hit box
// by the same amount on each side, so the label stays centred on it.
void fitPicture(tmenu& item, int labelWidth) {
    const int pictureWidth = platform::imageWidth(item.imagePointer);
    if (pictureWidth <= 0) return;
    item.x2 = item.x + pictureWidth;
    if (labelWidth <= pictureWidth) return;
    const float stretch = static_cast<float>(labelWidth) / pictureWidth + 0.15f;
    const int shift = shell::truncToInt(pictureWidth * (stretch - 1.0f) / 2.0f);
    item.x -= shift;
    item.x2 += shift;
    item.sSize = stretch;
    item.nSize = stretch;
}

// A cycler fits its widest label: on a picture row like a text row does,
// otherwise by a hit box reaching as far right as that label.
void fitCyclerLabels(tmenu& cycler, std::vector<std::string>& labels) {
    cycler.item.clear();
    int widest = 0;
    for (std::string& label : labels) {
        label = unquoted(label);
        cycler.item.push_back(label);
        widest = std::max(widest, platform::textWidth(label));
    }
    cycler.item_current = 0;
    if (const MenuPtr parent = cycler.parent.lock();
        parent && platform::imageWidth(cycler.imagePointer) > 0) {
        // Back to the unwidened picture first, so fitting again stays put.
        cycler.x = parent->x;
        cycler.sSize = parent->sSize;
        cycler.nSize = parent->nSize;
        fitPicture(cycler, widest);
        return;
    }
    cycler.x2 = cycler.x + std::max(cycler.x2 - cycler.x - labelPadding, widest) + labelPadding;
}

}  // namespace

MenuPtr tmenu::Create(int x, int y, const platform::ImageHandle& image, int sImage, int nImage) {
    auto menu = std::make_shared<tmenu>();
    menu->id = ++menuNextId;
    menu->x = x == -1 ? platform::displayWidth() / 2 : x;
    menu->y = y == -1 ? platform::displayHeight() / 2 : y;
    for (int i = 0; i < 3; ++i) menu->SColor[i] = menu->NColor[i] = 255;
    menu->imagePointer = image;
    menu->SImage = sImage;
    menu->NImage = nImage;
    menuCurrent = menu;
    menuList.push_back(menu);
    return menu;
}

void tmenu::Selected() { menuCurrent = shared_from_this(); }

MenuPtr tmenu::AddItem(int kind, const std::string& label, const std::string& key,
                       const MenuPtr& target, int where) {
    auto added = std::make_shared<tmenu>();
    // The key is taken before the quotes come off, so they stay in it.
    added->ritorno = key.empty() ? upperCased(label) : key;
    added->testo = unquoted(label);
    added->parent = weak_from_this();
    added->tipo = 1;
    added->class_ = kind;
    added->link = target;
    copyTemplate(*this, *added);
    added->x2 = added->x + platform::textWidth(added->testo) + labelPadding;
    fitPicture(*added, platform::textWidth(added->testo));
    if (where == menuAddFirst) {
        kids.insert(kids.begin(), added);
    } else {
        kids.push_back(added);
    }
    return added;
}

MenuPtr tmenu::AddItemText(const std::string& label, const std::string& key, const MenuPtr& target,
                           int where) {
    return AddItem(menuKindText, label, key, target, where);
}

// A value row never navigates: a menu made by Create has no link of its own.
MenuPtr tmenu::AddItemValue(const std::string& label, const std::string& key, int start, int low,
                            int high, int step, int where) {
    MenuPtr added = AddItem(menuKindValue, label, key, link, where);
    added->value = start;
    added->value_min = low;
    added->value_max = high;
    added->value_inc = step;
    return added;
}

MenuPtr tmenu::AddItemButton(const std::string& label, const std::string& key, int on,
                             const MenuPtr& target, int where) {
    MenuPtr added = AddItem(menuKindButton, label, key, target, where);
    added->status = on;
    return added;
}

MenuPtr tmenu::AddItemCycler(std::vector<std::string>& labels, const std::string& key,
                             const MenuPtr& target, int where) {
    MenuPtr added =
        AddItem(menuKindCycler, labels.empty() ? std::string() : labels[0], key, target, where);
    fitCyclerLabels(*added, labels);
    return added;
}

void tmenu::ChangeItems(std::vector<std::string>& labels) { fitCyclerLabels(*this, labels); }

void tmenu::Color(int sr, int sg, int sb, int nr, int ng, int nb) {
    SColor[0] = sr;
    SColor[1] = sg;
    SColor[2] = sb;
    NColor[0] = nr;
    NColor[1] = ng;
    NColor[2] = nb;
}

void tmenu::SetButtonImage(const platform::ImageHandle& image, int on, int off) {
    IconPointer = image;
    buttonON = on;
    buttonOFF = off;
}

// Screens keep their own references to their menus; those survive with no
// items, and are rebuilt before they are shown again.
void tmenu::ClearAll() {
    for (const MenuPtr& menu : menuList) {
        menu->kids.clear();
        menu->IconPointer = {};
        menu->imagePointer = {};
        menu->item.clear();
    }
    menuList.clear();
    menuCurrent.reset();
}

std::string tmenu::shownLabel() const {
    if (class_ != menuKindCycler) return testo;
    if (item_current < 0 || item_current >= static_cast<int>(item.size())) return "";
    return item[item_current];
}

void resetMenus() {
    tmenu::ClearAll();
    menuNextId = 0;
    menuChoice.clear();
    menuValue = 0;
}
