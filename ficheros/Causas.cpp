/*
 * Maps an errno value to a Spanish phrase for the user. Related codes share a phrase, and any
 * value not listed, zero included, falls to a generic one.
 */
#include "ficheros/Causas.h"

#include <cerrno>

std::string causa(int codigo)
{
    switch (codigo) {
    case ENOENT: return "la carpeta o el fichero no existe";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "hay una carpeta con ese nombre";
    // A denied permission and an operation not permitted read the same to the user.
    case EACCES:
    case EPERM: return "no hay permiso";
    case EROFS: return "el disco es de solo lectura";
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case EIO: return "el disco ha fallado al leer o escribir";
    case ELOOP: return "hay enlaces simbólicos en bucle o demasiados enlaces seguidos";
    case EMLINK: return "hay demasiados enlaces a ese fichero o en esa carpeta";
    case EFBIG:
    case EOVERFLOW: return "el fichero es demasiado grande";
    case ETXTBSY: return "el fichero es un programa que se está ejecutando";
    case EBUSY: return "el fichero o el disco están ocupados";
    case EEXIST: return "ya hay otro fichero con ese nombre";
    // EINVAL from a file call is worded as the disk refusing the name or the operation.
    case EINVAL: return "el disco no admite ese nombre o esa operación";
    case EMFILE:
    case ENFILE: return "hay demasiados ficheros abiertos";
    case ENXIO:
    case ENODEV: return "el dispositivo no está disponible";
    case EAGAIN: return "el fichero no está disponible ahora; inténtelo más tarde";
    case EXDEV: return "el fichero está en otro disco que su carpeta";
    case ENOMEM: return "no queda memoria";
    case EOPNOTSUPP: return "el disco no admite esta operación";
    case ESTALE: return "el fichero de red ya no está disponible";
    case ETIMEDOUT:
    case ENOTCONN: return "el disco de red no responde";
    case EINTR: return "la operación se ha interrumpido";
    // The fallback keeps the message free of a raw number for any code not handled above.
    default: return "el sistema ha dado un error inesperado";
    }
}
