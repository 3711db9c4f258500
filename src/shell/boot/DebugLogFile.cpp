/*
 * Listens to the logger and appends each entry, with its time and kind, to a file whose name is
 * fixed on construction.
 */
#include "shell/boot/DebugLogFile.h"

#include "engine/format/Format.h"
#include "engine/storage/Files.h"

namespace KorvelithGo {

DebugLogFile::DebugLogFile()
    : _file(Files::DataFolder() / Format("quillomar_{0:MM.dd_HH.mm}.log", DateTime::LocalNow())) {
    Logger::AddListener(Bind(this, &DebugLogFile::Write));
}

void DebugLogFile::Write(const LogEntry& entry) const {
    const std::string line = Format("{0:yyyy-MM-dd HH:mm:ss} | {1}: {2}{3}", DateTime::LocalNow(), ToString(entry.kind),
                                    entry.text, entry.stackTrace.empty() ? "" : "\n" + entry.stackTrace);
    // A log that cannot be written has nowhere to say so.
    (void)Files::Append(_file, AsBytes(line + "\n"));
}

} // namespace KorvelithGo
