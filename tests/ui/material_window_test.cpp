// The material window: lists, boxes and captions per type, the colour
// swatch and "Modify".

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/material_window.h"
#include "ui/object_names.h"
#include "ui/secondary_windows.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// The window exists but stays hidden until the command runs. The result is null when it is
// missing, of another type or not visible, so one check covers all three.
MaterialWindow* open_materials(WindowFixture& f) {
    f.window->run(names::kMaterialTool);
    auto* w = qobject_cast<MaterialWindow*>(f.window->windows().find(names::kMaterialWindow));
    return w && w->isVisible() ? w : nullptr;
}

// Selecting everything first makes the typed keys replace the old text instead of adding to it.
void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Boxes count from 1 and the list from 0, so box_texts(w)[4] is box 5.
QStringList box_texts(MaterialWindow* w) {
    QStringList texts;
    for (int i = 1; i <= 5; ++i) texts << w->box(i)->text();
    return texts;
}

}  // namespace

class MaterialWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsEachTypeWithItsCaptionsAndFormats() {
        WindowFixture f;
        MaterialWindow* w = open_materials(f);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Concrete and Steel Material"));
        QCOMPARE(w->type_list()->currentText(), QString("Core Concrete"));
        QCOMPARE(w->name_list()->count(), 17);
        // Modulus and stress are shown with two decimals, the two strains with five.
        QCOMPARE(box_texts(w), QStringList({"C20", "15844.13", "8.93", "0.00113", "0.00350"}));
        QCOMPARE(w->caption(3)->text(), QString("Yield Stress Fc(MPa)"));
        QVERIFY(!w->box(1)->isEnabled() && w->box(4)->isEnabled());
        QCOMPARE(w->swatch_color(), (Color{245, 245, 245}));

        // The grades rise in steps of 5 from C20, so index 9 is C65. Its ultimate strain is below
        // the 0.00350 of C20, which shows that the boxes follow the list.
        w->name_list()->setCurrentIndex(9);
        QCOMPARE(box_texts(w)[0], QString("C65"));
        QCOMPARE(box_texts(w)[4], QString("0.00337"));

        w->type_list()->setCurrentIndex(1);
        QCOMPARE(w->name_list()->count(), 5);
        // Index 9 was selected before; changing the type must go back to the first entry, as the
        // steel list has only five.
        QCOMPARE(w->name_list()->currentIndex(), 0);
        QCOMPARE(box_texts(w), QStringList({"STEEL1", "200000.00", "500.00", "435.00", "0.87"}));
        QCOMPARE(w->caption(2)->text(), QString("Elastic Mudulus E (MPa)"));
        QCOMPARE(w->caption(3)->text(), QString("Yield Stress Fy(MPa)"));
        QCOMPARE(w->caption(4)->text(), QString("Yield Stress Fy1(MPa)"));
        QCOMPARE(w->caption(5)->text(), QString("ay Reduct. Factor"));
        // For steel, box 4 is a result, yield stress times reduction factor: 500 x 0.87 = 435. It
        // is therefore locked, while for concrete it holds a strain that can be edited.
        QVERIFY(!w->box(4)->isEnabled());
        QCOMPARE(w->swatch_color(), (Color{0, 255, 255}));

        w->type_list()->setCurrentIndex(2);
        QCOMPARE(w->name_list()->itemText(16), QString("C100_Cover"));
        QCOMPARE(box_texts(w)[1], QString("15844.13"));
        // Coming from steel, the lock and the captions must be undone again.
        QVERIFY(w->box(4)->isEnabled());
        QCOMPARE(w->caption(5)->text(), QString("Ultimate Strain eps_cu"));
    }

    void modifyStoresTheSteelEntryWithTheChosenColour() {
        WindowFixture f;
        MaterialWindow* w = open_materials(f);
        w->type_list()->setCurrentIndex(1);
        w->name_list()->setCurrentIndex(1);
        type(w->box(3), "460");
        type(w->box(5), "0.9");

        f.dialogs.colours.push_back(Color{10, 20, 30});
        QTest::mouseClick(w->swatch(), Qt::LeftButton);
        QCOMPARE(w->swatch_color(), (Color{10, 20, 30}));
        // List index 1 is STEEL_MAT[2], because the materials count from 1. The chosen colour so
        // far lives only in the swatch.
        QCOMPARE(f.model().STEEL_MAT[2].RV, 0);  // nothing stored yet

        QTest::mouseClick(w->findChild<QPushButton*>("Modify"), Qt::LeftButton);
        const TMAT& s = f.model().STEEL_MAT[2];
        QCOMPARE(s.FY, 460.0);
        QCOMPARE(s.RF, 0.9);
        // Modify works out 460 x 0.9 = 414. The tolerance allows for rounding in the product.
        QVERIFY(std::abs(s.FY1 - 414.0) < 1e-9);
        // Straight after Modify the result has three decimals; read back from the list it has two,
        // as seen at the end.
        QCOMPARE(w->box(4)->text(), QString("414.000"));
        QCOMPARE((Color{s.RV, s.GV, s.BV}), (Color{10, 20, 30}));
        QCOMPARE(s.NAME, std::string("STEEL2"));
        QVERIFY(w->isVisible());

        // A cancelled chooser keeps the swatch.
        QTest::mouseClick(w->swatch(), Qt::LeftButton);
        QCOMPARE(w->swatch_color(), (Color{10, 20, 30}));

        // Shown again, the edited entry reads back in the window's formats.
        w->name_list()->setCurrentIndex(0);
        w->name_list()->setCurrentIndex(1);
        QCOMPARE(box_texts(w), QStringList({"STEEL2", "200000.00", "460.00", "414.00", "0.90"}));
    }

    void steelHardeningBoxesOfferTheDefaultsOfTheUseAndStoreTypedValues() {
        WindowFixture f;
        f.model().USE_STEEL = 1;  // STEEL2 serves the steel shapes
        MaterialWindow* w = open_materials(f);
        // isVisibleTo asks whether the box would show within its window, so it tests the box's own
        // state: hidden for concrete, shown for steel.
        QVERIFY(!w->hardening_box(1)->isVisibleTo(w));
        w->type_list()->setCurrentIndex(1);
        QVERIFY(w->hardening_box(1)->isVisibleTo(w));
        QCOMPARE(w->hardening_box(1)->placeholderText(), QString("0.008 (bars)"));
        w->name_list()->setCurrentIndex(1);
        QCOMPARE(w->hardening_box(2)->placeholderText(), QString("0.15 (steel shapes)"));
        // The default is only a placeholder. The text stays empty, which tells an untouched box
        // from a typed value.
        QVERIFY(w->hardening_box(2)->text().isEmpty());

        type(w->hardening_box(1), "0.02");
        type(w->hardening_box(2), "0.2");
        type(w->hardening_box(3), "1.25");
        QTest::mouseClick(w->findChild<QPushButton*>("Modify"), Qt::LeftButton);
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.model().STEEL_MAT[2].HARDENING == (SteelHardening{0.02, 0.2, 1.25}));
        w->name_list()->setCurrentIndex(0);
        w->name_list()->setCurrentIndex(1);
        QCOMPARE(w->hardening_box(3)->text(), QString("1.25"));

        // Two values filled and one empty is refused with a message, and the values stored earlier
        // stay.
        w->hardening_box(3)->clear();
        QTest::mouseClick(w->findChild<QPushButton*>("Modify"), Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.model().STEEL_MAT[2].HARDENING);
    }

    void aBadBoxStopsModifyThere() {
        WindowFixture f;
        MaterialWindow* w = open_materials(f);
        // Boxes 2 and 5 hold good numbers and box 3 does not. Modify stores box by box and stops
        // at the first bad one, so only box 2 gets through.
        type(w->box(2), "30000");
        type(w->box(3), "abc");
        type(w->box(5), "0.004");
        QTest::mouseClick(w->findChild<QPushButton*>("Modify"), Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.dialogs.messages[0].find("'abc'") != std::string::npos);
        // Entry 1 is C20, the one the window shows when it opens.
        const TMAT& c = f.model().CONC_MAT[1];
        QCOMPARE(c.EC, 30000.0);                    // stored before the bad box
        QVERIFY(std::abs(c.FC - 8.9333) < 1e-3);    // the bad box and after: unchanged
        QCOMPARE(c.EPS_CU, 0.0035);
    }
};

NUV_UI_TEST(MaterialWindowTest)

}  // namespace nuv::test

#include "material_window_test.moc"
