/*
 * Logs a text resource when the component starts and turns single lines into dictionary entries on
 * request. ReadCSVFile returns a reference to the dictionary as it stands, so the result follows
 * later calls of AddLineToDictionary.
 */
#include "frontend/csv_reader.h"

#include "platform/core/engine.h"
#include "platform/storage/text_resources.h"

namespace brindle {

void CSVReader::Start() { ReadCSVFile(); }

const std::map<std::string, std::vector<std::string>>& CSVReader::ReadCSVFile() {
  eng::Engine& engine = eng::Engine::current();
  if (auto text = eng::loadTextResource(engine.config().assetsDir, kResourceName))
    eng::log(*text);
  else
    eng::log(std::string("CSVReader: no text resource ") + kResourceName);
  return textTranslationsDictionary;
}

// "a;b;c" gives key a with values b and c, "a;" gives one empty value, and a line without ';'
// gives a key with no values.
void CSVReader::AddLineToDictionary(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type begin = 0;
  for (;;) {
    const std::string::size_type end = line.find(';', begin);
    fields.push_back(line.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  std::string key = std::move(fields.front());
  fields.erase(fields.begin());
  // A second line with the same key is not added; the first one stays.
  textTranslationsDictionary.emplace(std::move(key), std::move(fields));
}

ENG_KIND(CSVReader) {
  k.op("ReadCSVFile", &CSVReader::ReadCSVFile);
  k.op("AddLineToDictionary", &CSVReader::AddLineToDictionary);
}

}  // namespace brindle
