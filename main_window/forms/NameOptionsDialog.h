#pragma once

#include "layout/LayoutInputs.h"
#include "main_window/forms/InputFormDialog.h"

#include <array>
#include <functional>

class QGroupBox;
class QCheckBox;
class QLineEdit;

namespace mainwindow {

// The name options form "名書きオプション　入力フォーム": furigana (read in the
// style "１行印刷" only), postal code, two address lines, TEL and FAX, and
// the file embedded into the name half in place of the name.
class NameOptionsDialog : public InputFormDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmTextSub1")

public:
    static inline const QString Caption = QStringLiteral("名書きオプション　入力フォーム");

    // The open-file dialog of "参照(&B)": the chosen path, or the empty text
    // when the user cancelled.
    using FileChooser = std::function<QString(QWidget *owner)>;

    NameOptionsDialog(QWidget *owner, FileChooser chooseObjectFile);

    // Furigana, address block and object file as they stand.
    layout::NameOptionsForm entries() const;

    // Furigana is read for one name only; set each time before the form
    // is shown.
    void setFuriganaApplies(bool applies);

signals:
    // A file chosen with "参照(&B)", which the main window shows.
    void objectFileChosen(const QString &path);

private:
    void createFuriganaFrame();
    void createAddressFrame();
    void createObjectFrame();
    void connectPrefix(QCheckBox *check, QLineEdit *box, const QString &prefix);
    void chooseObjectFile();

    FileChooser m_chooseObjectFile;
    QGroupBox *m_furiganaFrame = nullptr;        // Frame1
    QLineEdit *m_furiganaBox = nullptr;          // Text6
    QLineEdit *m_postalCodeBox = nullptr;        // Text2
    std::array<QLineEdit *, 2> m_addressBoxes{}; // Text5(0), Text5(1)
    QLineEdit *m_telBox = nullptr;               // Text1
    QLineEdit *m_faxBox = nullptr;               // Text9
    QLineEdit *m_objectFileBox = nullptr;        // Text3
};

} // namespace mainwindow
