#ifndef FICHEROS_ATRIBUTOS_H
#define FICHEROS_ATRIBUTOS_H

// A file's extended attributes, its access list (ACL) among them, carried
// over to the file that replaces it.

// Gives the open file nuevo exactly the extended attributes of the open file
// viejo. Those that nuevo took from its folder (a default access list) and
// viejo has not are removed: nobody gains a right through the copy. False,
// with errno set, when one cannot be read, set or removed. A file system that
// keeps no attributes counts as one where both files have none.
bool copiarAtributos(int viejo, int nuevo);

#endif
