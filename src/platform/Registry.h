#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The registry roots the program reads from.
enum class RegistryRoot { LocalMachine };

// Reads one registry value as text, read only.
class RegistryReader {
public:
    virtual ~RegistryReader() = default;
    // True when the key could be opened and the value read. A string value gives its text, a
    // 32-bit number its decimal text, and a value of any other type leaves `value` as it was.
    // When the key or the value cannot be read, `value` is emptied and the result is False.
    virtual bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& value) = 0;
};

// Registry value types, as the Windows registry numbers them.
enum RegistryType : quint32 { RegistryString = 1, RegistryNumber32 = 4 };

// What GetKeyValue does with the bytes of a value it has read: `data` is the value's data cut to
// the size the registry returned.
void takeRegistryValue(quint32 type, QByteArray data, QString& value);

// The system's registry on Windows; elsewhere a registry in which no key exists.
std::unique_ptr<RegistryReader> createSystemRegistry();
