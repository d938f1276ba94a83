/* Demo pages of the operating manual, one subject per screen area of the
   floral registry. The subjects are the keys the screen's help asks for,
   so they keep their accents and case exactly. */

INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS', 1,
    'Cadastro de Florais' || ASCII_CHAR(13) || ASCII_CHAR(10) || ASCII_CHAR(13) || ASCII_CHAR(10)
    || 'Nesta tela são cadastradas as essências florais usadas nas fórmulas da farmácia. '
    || 'Cada floral tem um código, atribuído automaticamente na inclusão, uma descrição, '
    || 'o sistema floral a que pertence, a categoria e a unidade.' || ASCII_CHAR(13) || ASCII_CHAR(10)
    || 'Use a barra de navegação para percorrer, incluir, alterar e excluir os florais.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS', 2,
    'Os botões ao lado dos campos abrem a pesquisa por nome ou sinônimo, o cadastro de '
    || 'sinônimos, a ficha técnica e a tabela com todos os florais.' || ASCII_CHAR(13) || ASCII_CHAR(10)
    || 'Clique com o botão direito sobre qualquer campo e escolha "Ajuda" para ler a página '
    || 'do manual sobre ele.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('MATÉRIAS PRIMAS ALOPÁTICAS - CAMPO DESCRIÇÃO', 1,
    'Descrição do floral, com até 40 caracteres. Ao confirmar, o texto é gravado só com a '
    || 'primeira letra maiúscula e sem acentos: "ÁGUA DE ROCHA" fica "agua de rocha" e '
    || '"Rock Water" fica "Rock water". Um floral sem descrição não é gravado.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('CÓDIGO', 1,
    'O código é atribuído automaticamente na inclusão de um floral: o maior código do '
    || 'cadastro mais um, com seis dígitos (000001, 000002, ...). Ele não pode ser alterado.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('NAVEGADOR', 1,
    'A barra de navegação tem dez botões: primeiro, anterior, próximo e último registro; '
    || 'incluir, excluir e alterar; gravar, cancelar e atualizar.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('NAVEGADOR', 2,
    'Toda inclusão, alteração ou exclusão é gravada no banco de dados assim que é confirmada. '
    || 'Ao excluir um floral, os seus sinônimos também são excluídos.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('PESQUISAR', 1,
    'Digite o começo da descrição ou de um sinônimo do floral e tecle Enter. Se apenas um '
    || 'floral corresponder, ele é mostrado; se houver vários, escolha um na lista das '
    || 'opções mais próximas.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('SINÔNIMOS', 1,
    'Cada floral pode ter vários sinônimos, por exemplo o nome popular em português '
    || '("Agrimonia" para Agrimony). Um mesmo sinônimo não pode pertencer a dois florais.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('FICHA TÉCNICA', 1,
    'Texto livre com as informações técnicas do floral: nome científico, indicações, '
    || 'posologia e cuidados de conservação.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('TABELA', 1,
    'Mostra todos os florais em uma tabela, em ordem de descrição. Selecione uma linha e '
    || 'clique em "Fechar Tabela de Florais" para voltar ao cadastro no floral escolhido.');
INSERT INTO TUTORIAL (ASSUNTO, PAGINA, TEXTO) VALUES ('IDENTIFICAÇÃO DO USUÁRIO', 1,
    'Informe o seu nome de usuário e a sua senha, cadastrados na administração de usuários '
    || 'do QUINTARA. Maiúsculas e minúsculas não fazem diferença.');

COMMIT;
