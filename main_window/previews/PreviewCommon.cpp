#include "main_window/previews/PreviewCommon.h"

#include "core/ColorValue.h"
#include "core/ProgramState.h"
#include "layout/LayoutInputs.h"
#include "main_window/NoshiMain.h"
#include "main_window/PictureBox.h"

#include <QCheckBox>
#include <QRadioButton>

namespace previewcommon {

int columnLengthMm(const ProgramState &state)
{
    return state.catalogue.row(ColumnLengthRow).DefaultHeightMm / 2;
}

QRgb ink(const NoshiMain &main)
{
    return main.Check1->isChecked() ? colorvalue::toQRgb(main.state().GrayInkColor) : qRgb(0, 0, 0);
}

void clearSurface(NoshiMain &main)
{
    constexpr int EmptyLines = 28;
    main.Picture1->clearDrawing();
    for (int i = 0; i < EmptyLines; ++i)
        main.Picture1->printLine(QString());
    main.Picture1->setTextColor(Qt::white);
}

SizeClass chosenClass(QRadioButton *standard, QRadioButton *larger, QRadioButton *smaller,
                      QRadioButton *extraLarge)
{
    QRadioButton *const group[] = {standard, larger, smaller, extraLarge};
    for (int i = 0; i < 4; ++i) {
        if (group[i]->isChecked())
            return static_cast<SizeClass>(i + 1);
    }
    return SizeClass::Standard;
}

} // namespace previewcommon
