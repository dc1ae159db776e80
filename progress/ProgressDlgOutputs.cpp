#include <QComboBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "progress/ProgressDlg.h"
#include "progress/ProgressWindowText.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

// What the progress window puts out: the picture as PNG, the report printed or as PDF.
namespace pelmora {

QImage ProgressDlg::Picture() const {
    return m_picture->grab().toImage();
}

bool ProgressDlg::SavePicture(const QString& path) const {
    return Picture().save(path, "PNG");
}

QString ProgressDlg::PupilFileName() const {
    // As the log names it: the combo box shows it escaped and isolated.
    const int index = m_comboPupil->currentIndex();
    return index < 0 ? QString() : Text(m_progress.pupils[static_cast<size_t>(index)]);
}

namespace {

// A file to save, as the save dialog offers it.
struct SaveRequest {
    QString title, filter, suffix;
    QStandardPaths::StandardLocation folder;
    QString name;
};

// The path chosen, empty when none was.
QString AskSavePath(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.suffix);
    const QString folder = QStandardPaths::writableLocation(request.folder);
    dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    dialog.selectFile(request.name);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void ProgressDlg::OnSavePicture() {
    // Not a name that could pass for a results log, which the folder scan would then try.
    const QString path = AskSavePath(
        this, {tr("Save Picture"), tr("PNG pictures (*.png)"), QStringLiteral("png"),
               QStandardPaths::PicturesLocation,
               QStringLiteral("%1 %2 progress.png")
                   .arg(PupilFileName(),
                        QChar(OperationLetter(m_comboOperation->currentData().toInt())))});
    if (!path.isEmpty() && !SavePicture(path))
        ShowMessage(this, tr("The picture could not be saved as %1.").arg(path).toStdString(),
                    MessageButtons::Ok);
}

ReportInput ProgressDlg::Report() const {
    ReportInput input;
    input.progress = &m_progress;
    input.operation = m_comboOperation->currentData().toInt();
    input.fluentSeconds = m_fluentSeconds;
    if (ClassShown()) {
        input.rows = m_classView->Rows();
        input.today = m_classView->Today();
        input.unseenDays = m_classView->UnseenDays();
    } else if (m_comboPupil->currentIndex() >= 0) {
        input.pupil = static_cast<uint32_t>(m_comboPupil->currentIndex());
    }
    input.schoolTitle = ProgressReport::SchoolTitle();
    return input;
}

bool ProgressDlg::SavePdf(const QString& path, QPageSize::PageSizeId size) const {
    return ProgressReport::SavePdf(path, Report(), size);
}

void ProgressDlg::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(ProgressReport::DefaultPageSize()));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    if (ProgressReport::Paint(printer, Report()) == 0)
        ShowMessage(this, tr("The report could not be printed.").toStdString(), MessageButtons::Ok);
}

void ProgressDlg::OnSavePdf() {
    const QChar letter(OperationLetter(m_comboOperation->currentData().toInt()));
    // Not a name that could pass for a results log, which the folder scan would then try.
    const QString path =
        AskSavePath(this, {tr("Save PDF"), tr("PDF documents (*.pdf)"), QStringLiteral("pdf"),
                           QStandardPaths::DocumentsLocation,
                           ClassShown() ? tr("class %1 progress.pdf").arg(letter)
                                        : tr("%1 %2 progress.pdf").arg(PupilFileName(), letter)});
    if (!path.isEmpty() && !SavePdf(path, ProgressReport::DefaultPageSize()))
        ShowMessage(this, tr("The report could not be saved as %1.").arg(path).toStdString(),
                    MessageButtons::Ok);
}

} // namespace pelmora
