#pragma once
// Program information: name, version, copyright and company from the version table, four
// paragraphs about the drill, two icons and a button that opens the product's web page.
#include <QDialog>
#include <functional>

#include "res/VersionInfo.h"

class QLabel;
class QPushButton;

namespace pelmora {

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    // The build's own version table unless a test passes another (or none).
    explicit CAboutDlg(QWidget* parent = nullptr,
                       const VersionTable* version = ProgramVersionTable());

    void OnInitDialog();
    int DoModal();

    // Opens a web address; tests replace the default browser.
    using UrlOpener = std::function<void(const QString& url)>;
    static void SetUrlOpener(UrlOpener opener);

    QString m_strCopyright;
    QString m_strProductVersion;

private:
    void OnWebPage();

    const VersionTable* m_version;
    QLabel* m_labelVersion;
    QLabel* m_labelCopyright;
};

} // namespace pelmora
