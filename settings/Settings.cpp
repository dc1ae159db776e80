#include "settings/Settings.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QString>
#include <QStringDecoder>
#include <QVariant>

namespace pelmora {

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyOf(const Setting& setting) {
    return QStringLiteral("Settings/") + Q(setting.name);
}

QSettings UserStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Q(kOrganisationName),
                     Q(kApplicationName));
}

// The files an entry may come from, in Qt's order: the user's application file, the user's
// organisation file, then the same two of the system's where the entry allows them.
std::vector<QString> FilesOf(const Setting& setting) {
    const QString org = Q(kOrganisationName), app = Q(kApplicationName);
    std::vector<QString> files = {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, org, app).fileName(),
        QSettings(QSettings::NativeFormat, QSettings::UserScope, org).fileName(),
    };
    if (setting.systemMaySet) {
        files.push_back(
            QSettings(QSettings::NativeFormat, QSettings::SystemScope, org, app).fileName());
        files.push_back(QSettings(QSettings::NativeFormat, QSettings::SystemScope, org).fileName());
    }
    return files;
}

// True for a file that is missing or holds only UTF-8.
bool IsUtf8File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // absent or unreadable: Qt reads nothing from it either
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(file.readAll()));
    return !utf8.hasError();
}

bool IsText(const Setting& setting) {
    return setting.kind == SettingKind::Text || setting.kind == SettingKind::Title;
}

struct Found {
    QVariant value; // invalid when no file holds the entry
    std::string refusedFile;
    std::string file{}; // the file that holds it
};

// The entry in the first file that holds it. A text is not looked for past a file that is not
// UTF-8; a number's digits are the same whatever the file's other bytes.
Found Find(const Setting& setting) {
    const QString key = KeyOf(setting);
    for (const QString& file : FilesOf(setting)) {
        if (IsText(setting) && !IsUtf8File(file))
            return {{}, file.toStdString()};
        const QSettings one(file, QSettings::IniFormat);
        if (one.contains(key))
            return {one.value(key), {}, file.toStdString()};
    }
    return {};
}

bool SwitchOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString word = value.toString().trimmed().toLower();
    return word == QLatin1String("true") || word == QLatin1String("1") ||
           word == QLatin1String("yes") || word == QLatin1String("on");
}

int NumberOf(const Setting& setting, const QVariant& value) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return setting.defaultValue;
    if (setting.kind == SettingKind::TableMask)
        return static_cast<uint16_t>(number) & 0x3FF; // bits 10 to 15 select nothing
    return number >= setting.least && number <= setting.most ? number : setting.defaultValue;
}

// A choice as its word, which is what is read back; a number that names no word is not stored.
void StoreChoice(QSettings& store, const SettingValue& entry) {
    const auto& words = entry.setting.words;
    if (entry.value >= 0 && static_cast<size_t>(entry.value) < words.size())
        store.setValue(KeyOf(entry.setting), Q(words[static_cast<size_t>(entry.value)]));
}

} // namespace

const Setting& SelectedSetting(int32_t operation) {
    static constexpr const Setting* kSelected[] = {&settings::kASelected, &settings::kMSelected,
                                                   &settings::kSSelected, &settings::kDSelected};
    return *kSelected[operation >= 0 && operation < 4 ? operation : 1];
}

int SettingNumber(const Setting& setting) {
    if (setting.kind == SettingKind::Choice)
        return SettingChoice(setting).value;
    const Found found = Find(setting);
    if (setting.kind == SettingKind::Switch)
        return found.value.isValid() ? int{SwitchOf(found.value)} : setting.defaultValue;
    return found.value.isValid() ? NumberOf(setting, found.value) : setting.defaultValue;
}

bool SettingSwitch(const Setting& setting) {
    return SettingNumber(setting) != 0;
}

TextSetting SettingText(const Setting& setting) {
    const Found found = Find(setting);
    const QVariant& value = found.value;
    if (setting.kind == SettingKind::Title && value.typeId() == QMetaType::QStringList)
        return {value.toStringList().join(QStringLiteral(", ")).toStdString(), {}};
    if (value.typeId() != QMetaType::QString)
        return {{}, found.refusedFile};
    return {value.toString().toStdString(), {}};
}

ChoiceSetting SettingChoice(const Setting& setting) {
    const Found found = Find(setting);
    const QVariant& value = found.value;
    const QString written = value.typeId() == QMetaType::QStringList
                                ? value.toStringList().join(QStringLiteral(", "))
                                : value.toString();
    const QString word = written.trimmed().toLower();
    // Unset, blank, or a value with no text of its own (a typed "@Invalid()"): the default.
    if (word.isEmpty())
        return {setting.defaultValue, {}, {}};
    for (size_t i = 0; i < setting.words.size(); ++i)
        if (word == Q(setting.words[i]))
            return {static_cast<int>(i), {}, {}};
    return {setting.defaultValue, written.toStdString(), found.file};
}

DecimalSetting SettingDecimal(const Setting& setting) {
    const double byDefault = setting.defaultValue / 1000.0;
    const Found found = Find(setting);
    const QString written = found.value.typeId() == QMetaType::QStringList
                                ? found.value.toStringList().join(QStringLiteral(", "))
                                : found.value.toString();
    if (written.trimmed().isEmpty())
        return {byDefault, {}, {}};
    // Read as C reads it, whatever the desktop's language: a file means the same everywhere.
    bool ok = false;
    const double value = QLocale::c().toDouble(written.trimmed(), &ok);
    if (ok && value >= setting.least / 1000.0 && value <= setting.most / 1000.0)
        return {value, {}, {}};
    return {byDefault, written.toStdString(), found.file};
}

void StoreSettings(std::span<const SettingValue> values, const std::string& refusedFile) {
    QSettings store = UserStore();
    if (!refusedFile.empty() && store.fileName().toStdString() == refusedFile)
        return;
    for (const SettingValue& entry : values) {
        if (entry.setting.kind == SettingKind::Switch)
            store.setValue(KeyOf(entry.setting), entry.value != 0);
        else if (IsText(entry.setting) || entry.setting.kind == SettingKind::Decimal)
            continue; // the program stores no text, and no decimal
        else if (entry.setting.kind == SettingKind::Choice)
            StoreChoice(store, entry);
        else
            store.setValue(KeyOf(entry.setting), entry.value);
    }
    store.sync(); // a failed write is not reported
}

} // namespace pelmora
