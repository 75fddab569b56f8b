// The game library's components register their kinds from their own source files; this
// file only gives the library a translation unit when a folder is still empty.
