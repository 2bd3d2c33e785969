/*
 * Builds a status bar from sunken labels and keeps them in the order added, so an index is a
 * panel's place from the left.
 */
#include "ui/panel_status_bar.h"

namespace nuv {

PanelStatusBar::PanelStatusBar(const QString& name, QWidget* parent) : QStatusBar(parent) {
    setObjectName(name);
    setSizeGripEnabled(false);
}

void PanelStatusBar::add_panel(const QString& text, int width) {
    auto* label = new QLabel(text, this);
    // Numbered before the label is stored, so the first panel of "StatusBar1" is
    // "StatusBar1Panel0".
    label->setObjectName(QString("%1Panel%2").arg(objectName()).arg(panels_.size()));
    // The given width is the least: a count of millions still shows whole.
    label->setMinimumWidth(width);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    addWidget(label);
    panels_.push_back(label);
}

// at() throws for a bad index, including a negative one, which the cast makes huge.
void PanelStatusBar::set_panel_text(int index, const QString& text) { panels_.at(static_cast<size_t>(index))->setText(text); }

QString PanelStatusBar::panel_text(int index) const { return panels_.at(static_cast<size_t>(index))->text(); }

}  // namespace nuv
