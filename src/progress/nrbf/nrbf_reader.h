#pragma once
// Reads one stream of the binary object format from untrusted bytes.
//
// Accepted, as the format's standard writer emits them for plain serialisable classes:
//   SerializationHeader (version 1.0 only, first), BinaryLibrary (anywhere a record may
//   start), ClassWithMembersAndTypes, SystemClassWithMembersAndTypes, ClassWithId,
//   BinaryObjectString, MemberReference (forward and backward), ObjectNull,
//   ObjectNullMultiple256 and ObjectNullMultiple (inside arrays), ArraySinglePrimitive,
//   ArraySingleString, BinaryArray (single dimension, entries of a fixed-size primitive,
//   String, Class or SystemClass type), MessageEnd. Class records may also stand inline
//   as a member value or array entry (the writer does that for structs), nested at most
//   32 deep. Bytes after MessageEnd are ignored, as the standard reader ignores them.
//
// Refused, with an error text that gives the byte offset:
//   any other header version; ClassWithMembers and SystemClassWithMembers (no member
//   types); MemberPrimitiveTyped; ArraySingleObject; MethodCall and MethodReturn; jagged,
//   rectangular and offset BinaryArrays; Char and Decimal primitives; unknown record,
//   member or primitive type numbers; a record where its context does not allow it;
//   two objects or two libraries with one id; two members of one class with one name;
//   a class whose library or ClassWithId whose metadata has not been read; a reference
//   to a missing object or to one of another kind than declared; a root id that names
//   no object; a length-prefixed string whose prefix is over 5 bytes or over 2^31-1, or
//   that is not UTF-8; negative counts; a null run past the end of its array; any
//   length longer than what is left of the input; input that ends before MessageEnd.
//
// Nothing is allocated for a length before it is checked against the bytes left, so the
// memory used stays proportional to the input.
#include <string_view>

#include "platform/core/result.h"
#include "progress/nrbf/nrbf_object_graph.h"

namespace brindle::nrbf {

eng::Result<ObjectGraph> readObjectGraph(std::string_view bytes);

}  // namespace brindle::nrbf
