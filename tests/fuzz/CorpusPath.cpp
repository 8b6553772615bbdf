/*
 * Turns CORPUS_DIRECTORY into a string, made anew at every call.
 */
#include "fuzz/CorpusPath.h"

namespace nimbo::fuzz {

std::string corpusDirectory() {
    return CORPUS_DIRECTORY;
}

}  // namespace nimbo::fuzz
