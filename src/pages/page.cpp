#include "page.h"

T_Page::T_Page(T_ComDevice_Config& Config, TFocusTracker::TSlot Slot, QWidget* parent)
    : T_ParamPage(parent), m_config(Config), m_focus(new TFocusTracker(this, Slot, this)) {}

void T_Page::Redraw_() {
    m_fields.Redraw();
}

void T_Page::UnLoad_() {
    m_fields.UnLoad();
}
