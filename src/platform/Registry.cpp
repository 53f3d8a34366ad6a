#include "platform/Registry.h"

#include <QtEndian>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

void takeRegistryValue(quint32 type, QByteArray data, QString& value)
{
    // The number is read before a closing NUL is dropped: it is binary, and its high byte is often 0.
    quint32 number = 0;
    if (type == RegistryNumber32) {
        const QByteArray bytes = data.left(4) + QByteArray(4 - qMin<qsizetype>(4, data.size()), '\0');
        number = qFromLittleEndian<quint32>(bytes.constData());
    }
    if (!data.isEmpty() && data.back() == '\0')
        data.chop(1);
    switch (type) {
    case RegistryString:
        value = QString::fromLocal8Bit(data);
        break;
    case RegistryNumber32:
        value = QString::number(number);
        break;
    default:
        break;
    }
}

namespace {

#ifdef Q_OS_WIN
class WindowsRegistry final : public RegistryReader {
public:
    bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& value) override
    {
        Q_UNUSED(root); // HKEY_LOCAL_MACHINE is the only root the program reads
        HKEY key = nullptr;
        // Read access only: asking for more under HKEY_LOCAL_MACHINE fails for a user without
        // administrator rights, and the program never writes.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.toLocal8Bit().constData(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            value.clear();
            return false;
        }
        QByteArray buffer(1024, '\0');
        DWORD size = DWORD(buffer.size());
        DWORD type = 0;
        const LONG read = RegQueryValueExA(key, valueName.toLocal8Bit().constData(), nullptr, &type,
                                           reinterpret_cast<LPBYTE>(buffer.data()), &size);
        RegCloseKey(key);
        if (read != ERROR_SUCCESS) {
            value.clear();
            return false;
        }
        buffer.truncate(int(size));
        takeRegistryValue(type, buffer, value);
        return true;
    }
};
#else
class NoRegistry final : public RegistryReader {
public:
    bool GetKeyValue(RegistryRoot, const QString&, const QString&, QString& value) override
    {
        value.clear();
        return false;
    }
};
#endif

} // namespace

std::unique_ptr<RegistryReader> createSystemRegistry()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<NoRegistry>();
#endif
}
