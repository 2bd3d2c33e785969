#pragma once
// A status bar made of fixed-width text panels addressed by index.

#include <QLabel>
#include <QStatusBar>
#include <vector>

namespace nuv {

class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PanelStatusBar(const QString& name, QWidget* parent = nullptr);

    void add_panel(const QString& text, int width);
    void set_panel_text(int index, const QString& text);
    QString panel_text(int index) const;
    int panel_count() const { return static_cast<int>(panels_.size()); }

private:
    std::vector<QLabel*> panels_;
};

}  // namespace nuv
