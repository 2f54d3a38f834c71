#include "menubar.h"

#include "utf16.h"

namespace {

void AddItems(HMENU into, const FormModel& model, const std::string& parent) {
    const std::vector<MenuDesign>& menus = model.Design().menus;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const MenuDesign& menu = menus[i];
        if (menu.parent != parent || !model.IsMenuShown(i)) continue;
        if (menu.separator) {
            ::AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
        } else if (model.MenuHasItems(i)) {
            const HMENU popup = ::CreatePopupMenu();
            AddItems(popup, model, menu.name);
            // The bar owns the popup from here on and destroys it with itself.
            ::AppendMenuW(into, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                          MenuCaption(menu).c_str());
        } else {
            ::AppendMenuW(into, MF_STRING, kFirstMenuCommand + i, MenuCaption(menu).c_str());
        }
    }
}

}  // namespace

UniqueMenu BuildMenuBar(const FormModel& model) {
    if (model.Design().menus.empty()) return nullptr;
    UniqueMenu bar(::CreateMenu());
    AddItems(bar.get(), model, "");
    return bar;
}

UniqueAccelerators BuildAccelerators(const std::vector<MenuDesign>& menus) {
    std::vector<ACCEL> keys;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const int key = menus[i].functionKey;
        if (key < 1 || key > 12) continue;
        // No modifier flag: only the bare key matches.
        keys.push_back({FVIRTKEY | FNOINVERT, static_cast<WORD>(VK_F1 + key - 1),
                        static_cast<WORD>(kFirstMenuCommand + i)});
    }
    if (keys.empty()) return nullptr;
    return UniqueAccelerators(
        ::CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())));
}

std::wstring MenuCaption(const MenuDesign& menu) {
    std::wstring caption = Wide(menu.caption);
    if (menu.functionKey > 0) caption += L"\tF" + std::to_wstring(menu.functionKey);
    return caption;
}
