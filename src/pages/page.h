#pragma once

#include "binding.h"
#include "focus.h"
#include "parampage.h"

class T_ComDevice_Config;

// What every parameter page shares: the document it edits, its bound fields and its focus
// handling. The default Redraw_ and UnLoad_ move the bound fields; a page with more to do
// overrides them and calls these.
class T_Page : public T_ParamPage {
    Q_OBJECT

public:
    T_Page(T_ComDevice_Config& Config, TFocusTracker::TSlot Slot, QWidget* parent = nullptr);

    void Redraw_() override;
    void UnLoad_() override;

    TFocusTracker& Tracker() const { return *m_focus; }

protected:
    T_ComDevice_Config& Config() const { return m_config; }
    TFields& Fields() { return m_fields; }

private:
    T_ComDevice_Config& m_config;
    TFocusTracker* m_focus;
    TFields m_fields;
};
