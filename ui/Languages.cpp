#include "ui/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>

#include "platform/Escape.h"
#include "res/Strings.h"
#include "results/Operations.h"

namespace pelmora {

namespace {

constexpr auto kResourceFolder = ":/i18n";

// Qt reads a translation's layout direction from this text; the Arabic translation gives "RTL".
[[maybe_unused]] constexpr const char* kDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The candidates for one language tag: its full name ("pt_BR", "zh_CN"), then the language
// alone ("pt").
QStringList Candidates(const QString& uiLanguage) {
    const QLocale locale(uiLanguage);
    QStringList names;
    QString tag = uiLanguage;
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    names << tag;
    if (locale.language() != QLocale::C)
        names << locale.name();
    names << tag.section(QLatin1Char('_'), 0, 0);
    names.removeDuplicates();
    return names;
}

// The translators installed last, removed when another language is installed.
QTranslator* g_own = nullptr;
QTranslator* g_qt = nullptr;

void Uninstall(QTranslator*& translator) {
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QLocale g_numbers = [] {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    return c;
}();

} // namespace

QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& language : uiLanguages) {
        const QStringList names = Candidates(language);
        if (names.isEmpty())
            continue;
        if (names.back().compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
            names.back() == QLatin1String("C") || names.back() == QLatin1String("POSIX"))
            return QString();
        for (const QString& name : names)
            if (available.contains(name))
                return name;
    }
    return QString();
}

QStringList AvailableTranslations() {
    QStringList names;
    const QStringList files =
        QDir(QLatin1String(kResourceFolder)).entryList({QStringLiteral("pelmora_*.qm")});
    for (const QString& file : files)
        names << file.mid(8, file.size() - 8 - 3);
    return names;
}

QString InstallLanguage(const QString& setting) {
    // Qt set the user's locale for the C library; what the core formats (and writes) must not
    // follow it. The windows format their numbers through NumberLocale.
    std::setlocale(LC_NUMERIC, "C");
    const QStringList wanted = setting.trimmed().isEmpty() ? QLocale::system().uiLanguages()
                                                           : QStringList{setting.trimmed()};
    const QString chosen = ChooseTranslation(wanted, AvailableTranslations());
    QLocale numbers =
        chosen.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(chosen);
    // Arabic's own digits are not the ones a pupil types: the problems and the answers use
    // 0-9, so every number in the windows does, in the convention of a territory of the
    // language that writes them so.
    if (numbers.zeroDigit() != QLatin1String("0")) {
        const QList<QLocale> variants =
            QLocale::matchingLocales(numbers.language(), QLocale::AnyScript, QLocale::AnyTerritory);
        const auto latin = std::find_if(variants.begin(), variants.end(), [](const QLocale& l) {
            return l.zeroDigit() == QLatin1String("0");
        });
        numbers = latin != variants.end() ? *latin : QLocale::c();
    }
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    g_numbers = numbers;
    // Qt's own widgets (the file dialog's sizes and dates) in the same convention.
    QLocale::setDefault(numbers);

    Uninstall(g_own);
    Uninstall(g_qt);
    if (!chosen.isEmpty()) {
        g_own = new QTranslator(QCoreApplication::instance());
        if (g_own->load(QStringLiteral("pelmora_") + chosen, QLatin1String(kResourceFolder)))
            QCoreApplication::installTranslator(g_own);
        // Qt's own texts (the file dialog's, the message boxes' buttons), where Qt's
        // translations are installed; without them those stay English.
        g_qt = new QTranslator(QCoreApplication::instance());
        if (g_qt->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(g_qt);
        TranslateStrings([](const std::string& english) {
            return QCoreApplication::translate("Strings", english.c_str()).toStdString();
        });
    } else {
        TranslateStrings(nullptr);
    }
    QGuiApplication::setLayoutDirection(
        QCoreApplication::translate("QGuiApplication", kDirection) == QLatin1String("RTL")
            ? Qt::RightToLeft
            : Qt::LeftToRight);
    return chosen;
}

QLocale NumberLocale() {
    return g_numbers;
}

namespace {

QString Isolated(const QString& shown) {
    bool needed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    for (qsizetype i = 0; i < shown.size() && !needed; ++i) {
        const QChar::Direction d = shown.at(i).direction();
        needed = d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
    }
    return needed ? QChar(0x2068) + shown + QChar(0x2069) : shown;
}

} // namespace

QString IsolatedName(const std::string& name) {
    // A name the drill would refuse shows each invisible or text-turning character by its code,
    // as pelmora-review does: a crafted file cannot reverse or hide what is printed beside it.
    return Isolated(QString::fromStdString(EscapeControls(name)));
}

QString ElidedName(const std::string& name, const QFontMetricsF& metrics, qreal width) {
    return Isolated(
        metrics.elidedText(QString::fromStdString(EscapeControls(name)), Qt::ElideRight, width));
}

QString IsolatedName(const QString& name) {
    return IsolatedName(name.toStdString());
}

// The operations' words as results/Operations.h has them, marked for lupdate in the same order.
constexpr const char* kTitles[] = {
    QT_TRANSLATE_NOOP("Operations", "Addition"),
    QT_TRANSLATE_NOOP("Operations", "Multiplication"),
    QT_TRANSLATE_NOOP("Operations", "Subtraction"),
    QT_TRANSLATE_NOOP("Operations", "Division"),
};
constexpr const char* kNouns[] = {
    QT_TRANSLATE_NOOP("Operations", "addition"),
    QT_TRANSLATE_NOOP("Operations", "multiplication"),
    QT_TRANSLATE_NOOP("Operations", "subtraction"),
    QT_TRANSLATE_NOOP("Operations", "division"),
};
static_assert(std::size(kTitles) == kOperations.size() && std::size(kNouns) == kOperations.size());

QString OperationTitleText(int operation) {
    // The table's own text is the source: a title that differs from the mark above is shown
    // untranslated rather than wrongly.
    return QCoreApplication::translate("Operations", Operation(operation).title.data());
}

QString OperationNounText(int operation) {
    return QCoreApplication::translate("Operations", Operation(operation).noun.data());
}

QString LocalNumberText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('.'), g_numbers.decimalPoint());
}

namespace {

// One decimal as printf rounds it, so that a window's figure is the one pelmora-review prints.
QString OneDecimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return LocalNumberText(text);
}

} // namespace

QString LocalSecondsText(double seconds) {
    return std::isnan(seconds) ? QStringLiteral("-") : OneDecimal(seconds);
}

QString LocalPercentText(double percent) {
    return OneDecimal(percent) + g_numbers.percent();
}

QString LocalDateText(QDate date) {
    if (g_numbers.language() == QLocale::C)
        return date.toString(Qt::ISODate);
    return g_numbers.toString(date, QLocale::ShortFormat);
}

QString LocalDateTimeText(const QDateTime& when) {
    if (g_numbers.language() == QLocale::C)
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return g_numbers.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           g_numbers.toString(when.time(), QLocale::ShortFormat);
}

QString ScoreText(qint64 milliseconds, Numerals numerals) {
    const QLocale& numbers = g_numbers;
    const qint64 magnitude = milliseconds < 0 ? -milliseconds : milliseconds;
    const std::string_view separator = DecimalSeparatorOf(numerals);
    const QString point = separator.empty()
                              ? numbers.decimalPoint()
                              : QString::fromUtf8(separator.data(), qsizetype(separator.size()));
    // The language's numbers have the digits 0-9, which become the numerals' own.
    const QString text = (milliseconds < 0 ? numbers.negativeSign() : QString()) +
                         numbers.toString(magnitude / 1000) + point +
                         QStringLiteral("%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
    return QString::fromStdString(InNumerals(text.toStdString(), numerals));
}

} // namespace pelmora
