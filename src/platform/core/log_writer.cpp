/*
 * Registers one operation, Write, which passes its string to the engine's log.
 */
#include "platform/core/log_writer.h"

#include "platform/core/kind_registry.h"
#include "platform/core/log.h"

namespace eng {

ENG_KIND(LogWriter) { k.op("Write", &LogWriter::write); }

void LogWriter::write(std::string line) { log(line); }

}  // namespace eng
